#include "ParametersProviderWithTransaction.h"

#include "Bedrock/Core/ScopeExit.h"
#include "Bedrock/Core/ScopedValue.h"
#include "ParametersProviderEvents.h"
#include "TalvoDB/Document/DocumentEvents.h"
#include "TalvoDB/Document/DocumentScopes.h"
#include "TalvoDB/Transactions/Transaction.h"
#include "TalvoUI/ModScope/SelectionUIController.h"

#include <utility>

namespace tlv {
namespace {

/// Keeps the events of a commit from setting a parameter in turn.
bool anyProviderIsBeingSet = false;

bool namesDeletedElement(const ADocument* document, const ParamStorage& value)
{
    const auto id = value.as<ElementId>();
    return id.value() >= 0 && !document->isElementValid(id);
}

} // namespace

ParametersProviderWithTransaction::ParametersProviderWithTransaction(AString id, ADocument* ownDocument,
                                                                     ListParamOption option,
                                                                     DocumentChangeOptions options, bool deferCommit)
    : ParametersProviderImpl(std::move(id), ownDocument, option),
      m_options(std::move(options)),
      m_deferCommit(deferCommit),
      m_documentChanges(observe<const DocumentChangedEventArgs>([this](const auto& event) {
          if (event.getDocument() == document())
              onDocumentChanged();
      }))
{
}

bool ParametersProviderWithTransaction::isDocumentWritable() const
{
    return document() && !document()->isReadOnly();
}

bool ParametersProviderWithTransaction::isParameterEnabled(ElementId parameter) const
{
    return isDocumentWritable() && ParametersProviderImpl::isParameterEnabled(parameter);
}

std::optional<ParameterValue> ParametersProviderWithTransaction::getParameterValue(ElementId parameter) const
{
    std::optional<ParameterValue> value = ParametersProviderImpl::getParameterValue(parameter);
    if (value)
        m_shown[parameter] = *value;
    else
        m_shown.erase(parameter);
    return value;
}

Err ParametersProviderWithTransaction::setParameterValue(ElementId parameter, const ParameterValue& value)
{
    if (anyProviderIsBeingSet || !isDocumentWritable())
        return Err::Failure;
    const ScopedValue setting(anyProviderIsBeingSet, true);
    ElementEvaluatorForCommit evaluator;
    evaluator.setAsRoot();

    m_pending[parameter] = value;
    return m_deferCommit ? Err::Success : commitParameterChanges();
}

Err ParametersProviderWithTransaction::commitParameterChanges()
{
    const KeepAlive keepAlive(*this);
    const Values changes = std::exchange(m_pending, {});
    if (!document())
        return Err::Failure;

    const Err result = m_options.getDocChangeType() == DocChangeType::InCallersTransaction
                           ? writeInSubTransaction(changes)
                           : writeInOwnTransaction(changes);
    if (SelectionUIController* controller = SelectionUIUtil::getControllerOrNull(document()))
        controller->updateDialogBars_();
    return result;
}

Err ParametersProviderWithTransaction::writeInOwnTransaction(const Values& changes)
{
    IProcessInterruptionHandler* handler = m_options.getInterruptionHandler();
    if (handler && !(handler->mayInterrupt() && handler->onInterruptionStarting()))
        return Err::Failure;
    const ScopeExit resume([this] {
        if (IProcessInterruptionHandler* survivor = m_options.getInterruptionHandler())
            survivor->onInterruptionCompleted();
    });

    Transaction transaction(m_options.getTransactionIdentity().value_or(TransactionIdentity()), document(),
                            m_options.getTransactionName().value_or(TransactionName()));
    if (!transaction.hasStarted())
        return Err::Failure;
    if (handler) {
        EndUndoTransactionOptions endOptions = transaction.getEndOptions();
        endOptions.keepSelection = true;
        transaction.setEndOptions(std::move(endOptions));
    }
    const Err result = write(changes);
    return transaction.commit() == TransactionStatus::Committed ? result : Err::Failure;
}

Err ParametersProviderWithTransaction::writeInSubTransaction(const Values& changes)
{
    SubTransaction part(document());
    if (!part.hasStarted())
        return Err::Failure;
    const Err result = write(changes);
    return part.commit() == TransactionStatus::Committed ? result : Err::Failure;
}

Err ParametersProviderWithTransaction::write(const Values& changes)
{
    Err result = Err::Success;
    for (const auto& [parameter, value] : changes) {
        if (const Err outcome = ParametersProviderImpl::setParameterValue(parameter, value); failed(outcome))
            result = outcome;
    }
    return result;
}

void ParametersProviderWithTransaction::onDocumentChanged()
{
    // Collected first: those who hear the events read the values again, and may even destroy this provider.
    Arr<ParametersProviderParameterChangedEvent> events;
    for (const auto& [parameter, shown] : m_shown) {
        if (!getParameterDefinition(parameter) || !isListed(parameter))
            continue;
        m_pending.erase(parameter);
        if (!stillHolds(parameter, shown))
            events.emplace_back(getId(), parameter, ParametersProviderParameterChangeType::Value);
    }
    for (ParametersProviderParameterChangedEvent& event : events)
        event.raise();
}

bool ParametersProviderWithTransaction::stillHolds(ElementId parameter, const ParameterValue& shown) const
{
    const ParameterValue current = ParametersProviderImpl::getParameterValue(parameter).value_or(ParameterValue());
    return shown.error() == current.error() && ParamDef::areValuesEqual(shown.storage(), current.storage()) &&
           !namesDeletedElement(document(), current.storage());
}

} // namespace tlv
