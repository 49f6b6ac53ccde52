/*
 * Keeps, per document, a frame number for each study under simulation, apart from the study
 * itself. Setting or dropping one marks the study and the sun annotations as changed in the views;
 * frameOf reports the entry, or nothing.
 */
#include "SunSimulation.h"

#include "SunAnnotationElem.h"
#include "TalvoDB/Document/ADocument.h"
#include "TalvoDB/Views/ViewScene.h"

namespace tlv::SunSimulation {
namespace {

struct SimulatedFrames {
    HashMap<ElementId, double> byStudy;
};

/// The study and the annotations that show it look different now.
void redraw(ADocument& document, ElementId study)
{
    Arr<ElementId> ids{study};
    // Takes all sun annotations in the document, not just those of this study.
    for (const ElementId id : document.idsOf<SunAnnotationElem>())
        ids.push_back(id);
    ViewScene::markChangedInAll(document, ids);
}

} // namespace

void setFrame(ADocument& document, ElementId study, double frame)
{
    document.service<SimulatedFrames>().byStudy[study] = frame;
    redraw(document, study);
}

void reset(ADocument& document, ElementId study)
{
    // Redraws only if an entry was really removed, so a second reset costs nothing.
    if (auto* frames = document.findService<SimulatedFrames>(); frames && frames->byStudy.erase(study))
        redraw(document, study);
}

std::optional<double> frameOf(const ADocument& document, ElementId study)
{
    const auto* frames = document.findService<SimulatedFrames>();
    if (!frames)
        return std::nullopt;
    const auto found = frames->byStudy.find(study);
    return found == frames->byStudy.end() ? std::nullopt : std::optional(found->second);
}

} // namespace tlv::SunSimulation
