#include "DummyElemUtil.h"

#include "Bedrock/Diagnostics/DbgWarn.h"
#include "ShellMFC/Dialogs/StdMessageBox.h"
#include "TalvoDB/Creation/Dummy.h"
#include "TalvoDB/Transactions/Transaction.h"

namespace tlv {
namespace {

using Status = DummyElemUtil::DummyCreationStatus;

Err badCreationArguments(std::source_location where = std::source_location::current())
{
    dbgWarn("Bad arguments", DbgWarnSeverity::Warn, where);
    return Err::BadInput;
}

ParamSet rememberedValues(const ADocument& document, ParamSetKey key)
{
    const ParamSet* values = getSymbolIdMgr(document).getParamSet(key);
    return values ? *values : ParamSet();
}

/// The values are the first to be suspected, and the type only when there are none.
Status offerReset(ADocument& document, ElementId type, ParamSetKey key)
{
    const bool valuesAreSuspect = !rememberedValues(document, key).empty();
    if ((!valuesAreSuspect && type.value() < 0) ||
        stdMessageBox("TaskDialog_Unable_To_Create_Element") != ButtonId::Yes)
        return Status::Failed;

    Transaction reset(TransactionIdentity(), &document, ResourceId("IDS_MODIFY_ELEM_ATTRIB"));
    reset.setEndOptions({.keepSelection = true});
    SymbolIdMgr& manager = getSymbolIdMgrForWrite(document);
    if (valuesAreSuspect) {
        manager.setParamSet(key, {});
    } else {
        manager.replaceDefSystemSymIds({type});
        manager.invalidateDefFamilySymIds([type](ElementId id) { return id == type; });
    }
    return reset.commit() == TransactionStatus::Committed ? Status::StartAfresh : Status::Failed;
}

} // namespace

Err ParamsUpdaterForCopyParams::updateNewElemParams(const ADocument* document, const DBView* view, Element* element,
                                                    bool after, const ParamSet* before, ParamSet* out) const
{
    const bool setsFit = after ? before && !out : out && !before;
    return document && view && element && setsFit ? Err::Success : badCreationArguments();
}

Err DummyElemUtil::copyParamsAfterElemCreation(const ADocument* document, const DBView* view, ParamSetKey key,
                                               const Element* source, const ParamsUpdaterForCopyParams& updater,
                                               Element* target)
{
    if (!document || !target)
        return badCreationArguments();
    if (!target->getId().isValid())
        dbgWarn("Copying parameters to the element not added into the document, be sure that the element is already "
                "added into the document before calling the method");
    if (target->fact(isDummyElement) != (source == nullptr))
        return badCreationArguments();

    ParamSet kept;
    std::ignore = updater.updateNewElemParams(document, view, target, false, nullptr, &kept);
    copyParams(source ? paramSetOf(*source) : rememberedValues(*document, key), *target);
    std::ignore = updater.updateNewElemParams(document, view, target, true, &kept, nullptr);
    return Err::Success;
}

void DummyElemUtil::updateSymbolIdMgrPerDummy(ADocument* document, const Element* dummy, ParamSetKey key,
                                              ElementId viewId)
{
    if (!document || !dummy) {
        badCreationArguments();
        return;
    }
    if (ParamSet values = paramSetOf(*dummy); !paramSetsAreEqual(rememberedValues(*document, key), values))
        getSymbolIdMgrForWrite(*document).setParamSet(key, std::move(values));
    if (getSymbolIdMgr(*document).getDBViewIdForDummyUpdating() != viewId)
        getSymbolIdMgrForWrite(*document).setDBViewIdForDummyUpdating(viewId);
}

Status DummyElemUtil::finishDummyCreationTransaction(ADocument* document, WeakPointer<const Element> element, Err error,
                                                     ParamSetKey key, Transaction* transaction)
{
    transaction->setEndOptions({.keepSelection = true});
    const bool existed = element.get() != nullptr;
    if ((failed(error) ? transaction->rollBack() : transaction->commit()) == TransactionStatus::Committed)
        return existed && !element.get() ? Status::StartAfresh : Status::Created;
    return offerReset(*document, element.get() ? element.get()->getTypeId() : ElementId(), key);
}

Status DummyElemUtil::finishDummyCreationTransaction(ADocument* document, WeakPointer<const Element> element,
                                                     ParamSetKey key, Transaction* transaction)
{
    return finishDummyCreationTransaction(document, element, element.get() ? Err::Success : Err::Failure, key,
                                          transaction);
}

} // namespace tlv
