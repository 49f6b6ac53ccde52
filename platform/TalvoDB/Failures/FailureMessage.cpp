#include "FailureMessage.h"

#include "Bedrock/Core/ScopeExit.h"
#include "TalvoDB/Document/ADocument.h"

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

bool presentFailures(ADocument& document, const Arr<FailureMessage>& failures, bool mayProceed)
{
    if (failures.empty() || !installedFailurePresenter())
        return mayProceed;
    const ScopeExit restore([&document, before = document.isInFailureMode()] { document.setFailureMode(before); });
    document.setFailureMode(true);
    return installedFailurePresenter()(document, failures, mayProceed) && mayProceed;
}

} // namespace tlv
