#include "DBView3d.h"

#include "TalvoDB/Document/ADocument.h"
#include "TalvoDB/Elements/ElementFactory.h"

namespace tlv {
namespace {

const ElementFactory<DBView3d> dbView3dFactory;

constexpr ResourceId defaultViewName{"IDS_DEFAULT_3D_VIEW_NAME"};

} // namespace

DBView3d::DBView3d(const AString& name) : DBView(ViewType::ThreeD)
{
    setName(name);
    setCamera({.eye = {100, -100, 100}, .up = XYZ::basisZ()});
}

DBView3d* DBView3d::findDefault(ADocument& document)
{
    const AString name = AString::loadString(defaultViewName);
    for (const ElementId id : document.idsOf<DBView3d>()) {
        if (auto* view = document.getElement<DBView3d>(id); view->getName() == name)
            return view;
    }
    return nullptr;
}

DBView3d& DBView3d::getOrCreateDefault(ADocument& document)
{
    if (DBView3d* existing = findDefault(document))
        return *existing;
    auto& view = document.add<DBView3d>(AString::loadString(defaultViewName));
    view.regenerate();
    view.fitCamera();
    return view;
}

} // namespace tlv
