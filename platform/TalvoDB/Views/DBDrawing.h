#pragma once

#include "TalvoDB/Elements/Element.h"
#include "TalvoDB/Views/Viewport.h"

namespace tlv {

class DBView;

/// What a view puts on paper, as lists of views and sheets name it. Every view has one, which its base viewport leads
/// back to; it is made with the view, or when a file from before drawings is opened, and it dies with the view.
class DBDrawing : public Element {
    TLV_RUNTIME_CLASS(DBDrawing, Element);

public:
    explicit DBDrawing(ElementId view = {});

    /// The viewport that shows the whole of the view; it is no element of the document.
    const Viewport* getBaseViewport() const;

    /// The drawing of a view; invalid when it has none yet.
    static ElementId drawingOf(const DBView& view);
    /// Gives a drawing to each view that lacks one, as the document is being read or in a transaction.
    static void giveEveryViewItsDrawing(ADocument& document);

    void visitFields(FieldVisitor& visit) override;

private:
    ElementId m_viewId;
    mutable Owner<Viewport> m_baseViewport;
};

} // namespace tlv
