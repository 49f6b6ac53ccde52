#include "DBView3d.h"

#include "TalvoDB/Elements/ElementFactory.h"

namespace tlv {
namespace {

const ElementFactory<DBView3d> dbView3dFactory;

}

DBView3d::DBView3d(const AString& name) : DBView(ViewType::ThreeD)
{
    setName(name);
    setCamera({.eye = {100, -100, 100}, .up = XYZ::basisZ()});
}

} // namespace tlv
