/*
 * Keeps geometries that computations set aside in one list for the process, and lets a developer
 * step through them or show one in the model. A mutex guards the list together with the position
 * of the current entry, which lookups by name and steps forward or back all move through
 * `takeEntry`. Recording does nothing unless the debug mode is on. The keeper element holds its
 * own copy of a geometry and draws it as a shaded solid.
 */
#include "TempGeometry.h"

#include "Bedrock/Diagnostics/DebugModes.h"
#include "DrawKernel/Nodes/GRep.h"
#include "TalvoDB/Document/ADocument.h"
#include "TalvoDB/Elements/ElementFactory.h"
#include "TalvoDB/Elements/GeometryFields.h"
#include "TalvoDB/Graphics/SolidGraphics.h"

#include <mutex>

namespace tlv {
namespace {

DebugModes::DebugMode recordTempGeometryMode("RecordTempGeometry", DebugModes::Category::Tracing,
                                             "Keep the geometry that computations set aside, to show it later");

constexpr Color keeperColor = Color::rgb(0xe0409a);

struct Registry {
    std::mutex lock;
    Arr<TempGeomInfo> entries;
    // With -1 no entry is current, and the next step forward reaches index 0.
    std::ptrdiff_t current = -1;
};

Registry& registry()
{
    static Registry instance;
    return instance;
}

// The caller must hold the lock. An index out of range changes neither the position nor `*info`:
// with three entries and the last one current, a step forward asks for 3, gets `NotApplicable` and
// stays at 2.
Err takeEntry(Registry& found, std::ptrdiff_t index, TempGeomInfo* info)
{
    if (index < 0 || index >= std::ssize(found.entries))
        return Err::NotApplicable;
    found.current = index;
    *info = found.entries[static_cast<std::size_t>(index)];
    return Err::Success;
}

const ElementFactory<GRepKeeperElem> keeperFactory;

} // namespace

bool isRecordingTempGeometry()
{
    return recordTempGeometryMode.isSet();
}

void recordTempGeometry(const AString& group, const AString& name, const Geometry& geometry)
{
    // Tested before the lock and the copy, so a call costs little while recording is off.
    if (!isRecordingTempGeometry())
        return;
    Registry& found = registry();
    const std::scoped_lock hold(found.lock);
    // The copy is shared and constant, so infos already handed out keep their geometry after the
    // list is cleared.
    found.entries.push_back({std::make_shared<const Geometry>(geometry), name, group});
}

Arr<TempGeomInfo> getAllTempGeomsInfo()
{
    Registry& found = registry();
    const std::scoped_lock hold(found.lock);
    return found.entries;
}

Err getTempGeomInfo(const AString& group, const AString& name, TempGeomInfo* info)
{
    Registry& found = registry();
    const std::scoped_lock hold(found.lock);
    // Runs from the end, so the latest of several entries with the same names wins.
    for (std::ptrdiff_t index = std::ssize(found.entries) - 1; index >= 0; --index) {
        const TempGeomInfo& entry = found.entries[static_cast<std::size_t>(index)];
        if (entry.group.compareNoCase(group) == 0 && entry.name.compareNoCase(name) == 0)
            return takeEntry(found, index, info);
    }
    return Err::NotApplicable;
}

Err getNextTempGeomInfo(TempGeomInfo* info)
{
    Registry& found = registry();
    const std::scoped_lock hold(found.lock);
    return takeEntry(found, found.current + 1, info);
}

Err getPreTempGeomInfo(TempGeomInfo* info)
{
    Registry& found = registry();
    const std::scoped_lock hold(found.lock);
    return found.current < 0 ? Err::NotApplicable : takeEntry(found, found.current - 1, info);
}

void clearTempGeometries()
{
    Registry& found = registry();
    const std::scoped_lock hold(found.lock);
    found.entries.clear();
    // Must go back with the list; a position left at 5 would make the next step ask for 6 in a
    // list that begins anew.
    found.current = -1;
}

ElementId GRepKeeperElem::createGRepKeeperElem(ADocument& document, const Geometry& geometry)
{
    auto keeper = std::make_unique<GRepKeeperElem>();
    keeper->m_geometry = geometry;
    return document.addElement(std::move(keeper));
}

std::shared_ptr<const GRep> GRepKeeperElem::getGRep() const
{
    auto rep = std::make_shared<GElement>(GObjectType::Model);
    addShadedSolid(*rep, m_geometry, {keeperColor});
    return rep;
}

void GRepKeeperElem::visitFields(FieldVisitor& visit)
{
    Element::visitFields(visit);
    visit("geometry", m_geometry);
}

} // namespace tlv
