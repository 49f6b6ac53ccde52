/*
 * Passes failures to the one installed presenter, or into the document's own list while a
 * deferring scope lives. Presenter and scope count are shared by all documents, whereas held
 * failures stay with their document until they are posted.
 */
#include "FailureMessage.h"

#include "Bedrock/Core/ScopeExit.h"
#include "TalvoDB/Document/ADocument.h"

#include <algorithm>
#include <utility>

namespace tlv {
namespace {

FailurePresenter& installedFailurePresenter()
{
    static FailurePresenter presenter;
    return presenter;
}

} // namespace

AString FailureMessage::getDescriptionText() const
{
    return m_text.empty() ? AString::loadString(ResourceId(m_definition.textResource)) : m_text;
}

FailurePresenter setFailurePresenter(FailurePresenter presenter)
{
    return std::exchange(installedFailurePresenter(), std::move(presenter));
}

namespace {

// A count, not a flag, so that the end of an inner scope leaves an outer one in force.
int deferringScopes = 0;

} // namespace

DeferErrorAndWarningPosting::DeferErrorAndWarningPosting()
{
    ++deferringScopes;
}

DeferErrorAndWarningPosting::~DeferErrorAndWarningPosting()
{
    --deferringScopes;
}

bool DeferErrorAndWarningPosting::isActive()
{
    return deferringScopes > 0;
}

// The list is emptied before anything is shown. Called while a scope still lives, this puts the
// failures back into the list.
void ADocumentFailure::postDeferredErrorsAndWarnings()
{
    // Shown once the change that they came from has ended, so that nothing waits for the answer.
    presentFailures(m_document, std::exchange(m_deferred, {}), false);
}

ADocumentFailure& ADocument::getDocFailure()
{
    return service<ADocumentFailure>();
}

bool presentFailures(ADocument& document, const Arr<FailureMessage>& failures, bool mayProceed)
{
    if (!failures.empty() && DeferErrorAndWarningPosting::isActive()) {
        ADocumentFailure& held = document.getDocFailure();
        held.m_deferred.insert(held.m_deferred.end(), failures.begin(), failures.end());
        return mayProceed && std::ranges::none_of(failures, &FailureMessage::isError);
    }
    if (failures.empty() || !installedFailurePresenter())
        return mayProceed;
    // Puts back the earlier mode, not false, so that a nested call leaves the outer one in failure
    // mode.
    const ScopeExit restore([&document, before = document.isInFailureMode()] { document.setFailureMode(before); });
    document.setFailureMode(true);
    // The presenter runs first, so failures are shown even when `mayProceed` is false.
    return installedFailurePresenter()(document, failures, mayProceed) && mayProceed;
}

} // namespace tlv
