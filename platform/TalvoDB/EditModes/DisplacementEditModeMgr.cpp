#include "DisplacementEditModeMgr.h"

#include "TalvoDB/Document/ADocument.h"
#include "TalvoDB/Elements/ElementFactory.h"

namespace tlv {
namespace {

const ElementFactory<DisplacementEditModeMgr> displacementEditModeMgrFactory;

} // namespace

const DisplacementEditModeMgr* getDisplacementEditModeMgr(const ADocument* document)
{
    return document ? document->findFirst<DisplacementEditModeMgr>() : nullptr;
}

} // namespace tlv
