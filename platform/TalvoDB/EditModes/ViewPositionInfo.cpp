#include "ViewPositionInfo.h"

#include "TalvoDB/Document/ADocument.h"
#include "TalvoDB/Elements/ElementFactory.h"

namespace tlv {
namespace {

const ElementFactory<ViewPositionInfo> viewPositionInfoFactory;

} // namespace

bool ViewPositionInfo::isModeActive(const ADocument* document)
{
    const ViewPositionInfo* info = document ? document->findFirst<ViewPositionInfo>() : nullptr;
    return info && info->isEditing();
}

} // namespace tlv
