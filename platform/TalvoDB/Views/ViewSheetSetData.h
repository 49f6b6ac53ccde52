#pragma once

#include "TalvoDB/Document/ADocument.h"
#include "TalvoDB/Views/ViewSheetSet.h"

namespace tlv {

/// The state of a dialog that manages the named elements of one class: which of them is current, and the content
/// being edited, which only `writeSettings` gives to the current element.
template <class NamedElem, class Content>
class NamedElemDlgData {
public:
    explicit NamedElemDlgData(ADocument* document) : m_document(document) {}
    virtual ~NamedElemDlgData() = default;

    ADocument* m_document;
    ElementId m_currentId;

    NamedElem* current() const { return m_document ? m_document->getElement<NamedElem>(m_currentId) : nullptr; }

    Content& inSession() { return m_inSession; }
    const Content& inSession() const { return m_inSession; }
    /// The edited content starts afresh.
    void resetInSession() { m_inSession = Content(); }
    /// The edited content becomes a copy of the current element's.
    void useCurrentElement()
    {
        if (const NamedElem* element = current())
            m_inSession = contentOf(*element);
    }
    /// The current element takes the edited content. Needs a transaction; nothing changes when they are equal.
    virtual void writeSettings() = 0;

    /// Whether an element of the class may take the name: a sound name that no other one than `renamed` has.
    bool queryName(const AString& name, ElementId renamed = {}) const
    {
        if (!m_document || !isSoundName(name))
            return false;
        for (const ElementId id : m_document->idsOf<NamedElem>()) {
            if (id != renamed && m_document->getElement(id)->getName().compareNoCase(name) == 0)
                return false;
        }
        return true;
    }

    static void renameElement(NamedElem& element, const AString& name) { element.setName(name); }

protected:
    virtual Content contentOf(const NamedElem& element) const = 0;
    static bool isSoundName(const AString& name);

    Content m_inSession;
};

/// The state of the dialog that manages the view/sheet sets of a document.
class ViewSheetSetData : public NamedElemDlgData<ViewSheetSet, OrderedViewSheetList> {
public:
    explicit ViewSheetSetData(ADocument* document) : NamedElemDlgData(document) {}

    /// No set is current, and the edited list is empty and in the order given.
    void getDefaults();
    void writeSettings() override;

private:
    OrderedViewSheetList contentOf(const ViewSheetSet& set) const override { return set.getOrderedList(); }
};

} // namespace tlv
