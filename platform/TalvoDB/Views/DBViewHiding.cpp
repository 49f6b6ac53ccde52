#include "DBView.h"

#include "TalvoDB/Document/ADocument.h"
#include "TalvoDB/Elements/ElementFactory.h"

namespace tlv {
namespace {

/// Records that its owner view hides one element. Were that a list in the view, hiding an element would cost as much as
/// the list is long.
class HiddenElementMark final : public Element {
    TLV_RUNTIME_CLASS(HiddenElementMark, Element);

public:
    explicit HiddenElementMark(ElementId view = {}, ElementId hidden = {}) : m_hiddenId(hidden)
    {
        setOwnerDBView(view);
    }

    ElementId getHiddenId() const { return m_hiddenId; }

    void visitFields(FieldVisitor& visit) override
    {
        Element::visitFields(visit);
        visit("hidden", m_hiddenId, Link::DiesWith | Link::Affects);
    }

private:
    ElementId m_hiddenId;
};

const ElementFactory<HiddenElementMark> hiddenElementMarkFactory;

ElementId findHiddenMark(const DBView& view, ElementId element)
{
    if (!view.getDocument())
        return {};
    for (const auto& [holder, link] : view.getDocument()->elements().dependentsOf(element)) {
        const auto* mark = hasLink(link, Link::Affects) ? view.linked<HiddenElementMark>(holder) : nullptr;
        if (mark && mark->getOwnerDBViewId() == view.getId() && mark->getHiddenId() == element)
            return holder;
    }
    return {};
}

} // namespace

void DBView::setElementInvisible(ElementId element, bool invisible)
{
    if (!element.isValid())
        return;
    const ElementId mark = findHiddenMark(*this, element);
    if (invisible && !mark.isValid())
        getDocument()->add<HiddenElementMark>(getId(), element);
    else if (!invisible && mark.isValid())
        getDocument()->deleteElementAndChildren(mark);
}

bool DBView::isElementHidden(ElementId element) const
{
    return findHiddenMark(*this, element).isValid();
}

Arr<ElementId> DBView::getHiddenElements() const
{
    Arr<ElementId> hidden;
    for (const ElementId id : getDocument()->idsOf<HiddenElementMark>()) {
        // A file may keep a mark whose element a copy of the view could not name.
        const auto* mark = linked<HiddenElementMark>(id);
        if (mark->getOwnerDBViewId() == getId() && mark->getHiddenId().isValid())
            hidden.push_back(mark->getHiddenId());
    }
    return hidden;
}

} // namespace tlv
