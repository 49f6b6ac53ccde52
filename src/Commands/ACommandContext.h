#pragma once

#include "DrawKernel/Picks/Pick.h"

namespace tlv {

class ADocument;
class DBView;
class Element;
class GView;

/// What a command applies to. It owns nothing but its pick.
class ACommandContext {
public:
    ACommandContext() = default;
    explicit ACommandContext(ADocument* document, DBView* view = nullptr, const GView* gView = nullptr)
        : m_document(document), m_view(view), m_gView(gView)
    {
    }

    ADocument* getADocument() const { return m_document; }
    void setADocument(ADocument* document) { m_document = document; }
    DBView* getDBView() const { return m_view; }
    void setDBView(DBView* view) { m_view = view; }
    const GView* getGView() const { return m_gView; }
    void setGView(const GView* gView) { m_gView = gView; }
    Element* getElement() const { return m_element; }
    void setElement(Element* element) { m_element = element; }
    Pick& getPick() { return m_pick; }
    const Pick& getPick() const { return m_pick; }

    /// Whether the command is the one now running, so that its button shows as pressed.
    bool isActiveCommand() const { return m_activeCommand; }
    void setActiveCommand(bool active) { m_activeCommand = active; }

private:
    ADocument* m_document = nullptr;
    DBView* m_view = nullptr;
    const GView* m_gView = nullptr;
    Element* m_element = nullptr;
    Pick m_pick;
    bool m_activeCommand = false;
};

} // namespace tlv
