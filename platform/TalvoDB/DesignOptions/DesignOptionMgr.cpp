/*
 * Tracks which design option is being edited and decides which options a view shows. The state is
 * a marker element in the document whose design option id names the active option, so changing it
 * needs a transaction; no marker means the main model is being edited.
 */
#include "DesignOptionMgr.h"

#include "DesignOption.h"
#include "TalvoDB/Document/ADocument.h"
#include "TalvoDB/Elements/ElementFactory.h"
#include "TalvoDB/Transactions/Transaction.h"

namespace tlv {
namespace {

/// Exists while an option is being edited. It belongs to that option, and so ends with it.
class ActiveDesignOption final : public Element {
    TLV_RUNTIME_CLASS(ActiveDesignOption, Element);
};

const ElementFactory<ActiveDesignOption> activeDesignOptionFactory;

} // namespace

DesignOptionMgr& DesignOptionMgr::of(const ADocument& document)
{
    return document.service<DesignOptionMgr>();
}

bool DesignOptionMgr::marksTheActiveOption(const Element* element)
{
    return kindCast<ActiveDesignOption>(element) != nullptr;
}

bool DesignOptionMgr::haveDesignOptions() const
{
    return m_document.findFirst<DesignOption>() != nullptr;
}

ElementId DesignOptionMgr::getActiveOption() const
{
    const Element* active = m_document.findFirst<ActiveDesignOption>();
    return active ? active->getDesignOptionId() : ElementId();
}

void DesignOptionMgr::onStartOptionEdit(ElementId option)
{
    const bool isOption = m_document.getElement<DesignOption>(option) != nullptr;
    Transaction transaction(TransactionIdentity(), &m_document,
                            isOption ? ResourceId("IDS_EDIT_DESIGN_OPTION") : ResourceId("IDS_EDIT_MAIN_MODEL"));
    // Nothing needs to change when the option is active already.
    if (!transaction.hasStarted() || option == getActiveOption())
        return;
    // The old marker goes first, so that `findFirst` can meet only one. For an id that is no
    // option none is added, which returns editing to the main model.
    m_document.deleteElementsAndChildren(m_document.idsOf<ActiveDesignOption>());
    if (isOption)
        m_document.add<ActiveDesignOption>().setDesignOptionId(option);
    transaction.commit();
}

bool DesignOptionMgr::isOptionShown(ElementId optionId, ElementId wantedByView) const
{
    const auto* option = m_document.getElement<DesignOption>(optionId);
    // What belongs to no option is part of the main model and is shown.
    if (!option)
        return true;
    // The active option outranks the view's wish. With B active in a set of A and B, B is shown
    // and A hidden even in a view that wants A.
    for (const ElementId choiceId : {getActiveOption(), wantedByView}) {
        const auto* choice = m_document.getElement<DesignOption>(choiceId);
        // A choice from another set says nothing about this one; if neither applies, the primary
        // option is shown.
        if (choice && choice->getSetId() == option->getSetId())
            return choice == option;
    }
    return option->isPrimary();
}

} // namespace tlv
