#include "Worksets.h"

#include "Bedrock/Options/Options.h"
#include "TalvoDB/Document/ADocument.h"
#include "TalvoDB/Failures/FailureMessage.h"

namespace tlv {
namespace {

constexpr FailureDefinitionId worksetOwnedByOther{"Failure_WorksetOwnedByOther", FailureSeverity::Error};

} // namespace

AString Worksets::ownerOf(PartitionId workset) const
{
    const AString* owner = findValue(m_owners, workset);
    return owner ? *owner : AString();
}

bool Worksets::isOwnedByUser(PartitionId workset) const
{
    const AString owner = ownerOf(workset);
    return !owner.empty() && owner.compareNoCase(getOptions()->getUsernameAsAString()) == 0;
}

bool Worksets::doCheckoutWorksets(const Set<PartitionId>& worksets)
{
    for (const PartitionId workset : worksets) {
        if (ownerOf(workset).empty() || isOwnedByUser(workset))
            continue;
        FailureMessage failure(worksetOwnedByOther);
        failure.setMessageString(AString::formatRes(ResourceId("IDS_WORKSET_OWNED_BY"), ownerOf(workset)));
        m_document.postFailure(failure);
        return false;
    }
    for (const PartitionId workset : worksets)
        setOwner(workset, getOptions()->getUsernameAsAString());
    return true;
}

bool isLockedByPartition(const Element& element)
{
    const ADocument& document = *element.getDocument();
    return document.isWorksharingEnabled() && !document.service<Worksets>().isOwnedByUser(element.fact(worksetId));
}

} // namespace tlv
