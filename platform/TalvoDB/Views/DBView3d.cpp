/*
 * Sets up a 3D view with a starting camera, passes its lock on to its viewer, and finds or makes
 * the document's default 3D view by its localized name. The lock is not stored here: getIsLocked
 * reads it back from the same viewer. Picks that lie inside a displacement element are rewritten
 * as picks of that whole element.
 */
#include "DBView3d.h"

#include "Displacement.h"
#include "TalvoDB/Document/ADocument.h"
#include "TalvoDB/Elements/ElementFactory.h"
#include "TalvoDB/Parameters/ParamTable.h"
#include "TalvoDB/Selection/Selection.h"
#include "TalvoDB/Sun/ViewSunStudy.h"
#include "Viewer.h"

#include <algorithm>

namespace tlv {
namespace {

constexpr XYZ default3dEye{100, -100, 100};

const ElementFactory<DBView3d> dbView3dFactory;

constexpr ResourceId defaultViewName{"IDS_UNNAMED_VIEW", 10682};

const ParamDef viewLockedParam({.id = ElementId(-1900020),
                                .name = ResourceId("Param_ViewLocked"),
                                .storage = StorageType::Integer,
                                .group = ParamGroup::Graphics,
                                .unit = UnitKind::YesNo,
                                .minimum = 0,
                                .maximum = 1});

} // namespace

DBView3d::DBView3d(const AString& name) : DBView(ViewType::ThreeD)
{
    setName(name);
    setCamera({.eye = default3dEye, .up = XYZ::basisZ()});
}

void DBView3d::setIsLocked(bool locked)
{
    if (locked)
        saveTempViewChanges();
    // Without a Viewer3d the temporary camera is still saved, but no lock is set and getIsLocked
    // goes on returning false.
    if (auto* viewer = kindCast<Viewer3d>(getViewer()))
        viewer->set3DViewLocked(locked);
}

const ParamTable& DBView3d::parameters() const
{
    // Built once and shared by the views of this class, so the bindings name members and hold no
    // view. The lock goes through setIsLocked, so changing the parameter also saves the camera.
    static const ParamTable table(
        DBView::parameters(), {bindParam<DBView3d, bool>(viewLockedParam, &DBView::getIsLocked, &DBView3d::setIsLocked),
                               ViewSunStudy::kindParam(), ViewSunStudy::studyParam(), ViewSunStudy::castShadowsParam(),
                               ViewSunStudy::sunPathParam()});
    return table;
}

void DBView3d::expandSelection(Selection& selection) const
{
    const ADocument* document = getDocument();
    const auto isPartOfSet = [document](const Pick& pick) {
        return pick.levelCount() > 1 && !pick.isInLink() &&
               document->getElement<DisplacementElement>(pick.getElementId());
    };
    // Most selections hold no such pick, and are not copied.
    if (std::ranges::none_of(selection.getPicks(), isPartOfSet))
        return;
    Arr<Pick> picks = selection.getPicks();
    for (Pick& pick : picks) {
        if (isPartOfSet(pick))
            pick = Pick(pick.getElementId());
    }
    // A set picked through two of its elements is selected once.
    Arr<Pick> unique;
    // The set only tells whether a pick was met before, while the array keeps the order. Picks in
    // A, B and A again become A, B, A and then A, B.
    HashSet<Pick> seen;
    for (const Pick& pick : picks) {
        if (seen.insert(pick).second)
            unique.push_back(pick);
    }
    selection.setSelectedPicks(unique);
}

DBView3d* DBView3d::findDefault(ADocument& document)
{
    const AString name = AString::loadString(defaultViewName);
    // The name is the only mark of the default view. Once it is renamed it is no longer found, and
    // getOrCreateDefault adds another.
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
    // fitCamera frames what the view's scene holds, so it runs after the regeneration. It keeps
    // the viewing direction that the constructor set.
    view.regenerate();
    view.fitCamera();
    return view;
}

} // namespace tlv
