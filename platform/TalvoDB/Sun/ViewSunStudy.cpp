/*
 * Stores a view's sun settings as facts of the view: the kind in use, a study id for each kind,
 * and switches for shadows and the sun path. Readers go from kindOf to studyOf to currentStudy,
 * which also checks that the study found still has the view's kind. The setters for kind, study
 * and sun path write their fact first and then call followStudy, which reads the facts back to
 * bring the view's annotation in line. The parameter bindings at the end wrap these same
 * functions, so an edit through a parameter has the same effects as a direct call.
 */
#include "ViewSunStudy.h"

#include "SunAnnotationElem.h"
#include "TalvoDB/Document/ADocument.h"
#include "TalvoDB/Parameters/ParamTable.h"
#include "TalvoDB/Views/DBView.h"

#include <algorithm>
#include <utility>

namespace tlv::ViewSunStudy {
namespace {

inline constexpr Fact<int> studyKind{"sunStudyKind"};
// Indexed by the integer value of the kind, so the order must follow SunAndShadowType, with one
// entry for each value below sunStudyTypeCount.
inline constexpr Fact<ElementId> studyOfKind[] = {
    {"sunStudyStill"}, {"sunStudySingleDay"}, {"sunStudyMultiDay"}, {"sunStudyLighting"}};
inline constexpr Fact<bool> castShadows{"castShadows"};
inline constexpr Fact<bool> sunPath{"showSunPath"};

// The choice values are the integers that kindParam casts to and from SunAndShadowType, so they
// must keep the order of studyOfKind.
const ParamDef kindDef({.id = ElementId(-1920101),
                        .name = ResourceId("Param_SunStudyKind"),
                        .storage = StorageType::Integer,
                        .group = ParamGroup::Graphics,
                        .choices = {{0, ResourceId("IDS_SUN_KIND_STILL")},
                                    {1, ResourceId("IDS_SUN_KIND_SINGLE_DAY")},
                                    {2, ResourceId("IDS_SUN_KIND_MULTI_DAY")},
                                    {3, ResourceId("IDS_SUN_KIND_LIGHTING")}}});
const ParamDef studyDef({.id = ElementId(-1920102),
                         .name = ResourceId("Param_SunStudy"),
                         .storage = StorageType::ElementId,
                         .group = ParamGroup::Graphics,
                         .choiceClass = SunAndShadowSettings::s_GetARunTimeClass()});
const ParamDef castShadowsDef({.id = ElementId(-1920103),
                               .name = ResourceId("Param_CastShadows"),
                               .storage = StorageType::Integer,
                               .group = ParamGroup::Graphics,
                               .unit = UnitKind::YesNo,
                               .minimum = 0,
                               .maximum = 1});
const ParamDef sunPathDef({.id = ElementId(-1920104),
                           .name = ResourceId("Param_SunPath"),
                           .storage = StorageType::Integer,
                           .group = ParamGroup::Graphics,
                           .unit = UnitKind::YesNo,
                           .minimum = 0,
                           .maximum = 1});

Fact<ElementId> factOf(SunAndShadowType kind)
{
    // The clamp keeps the index inside the table: with a count of 4, a kind of 7 takes entry 3 and
    // -1 takes entry 0.
    return studyOfKind[std::clamp(int(kind), 0, sunStudyTypeCount - 1)];
}

/// Keeps the view's annotation on the study that the view uses.
void followStudy(DBView& view)
{
    ADocument& document = *view.getDocument();
    const SunAndShadowSettings* study = currentStudy(view);
    auto* annotation = const_cast<SunAnnotationElem*>(SunAnnotationElem::findIn(document, view.getId()));
    // An annotation is added when the path is shown and there is none yet. One that exists is kept
    // and updated even while the path is hidden.
    if (!annotation && showsSunPath(view))
        annotation = &document.add<SunAnnotationElem>(view.getId());
    // Without a current study the annotation gets an invalid id, so that it does not go on naming
    // the study used before.
    if (annotation)
        annotation->setSunAndShadowSettings(study ? study->getId() : ElementId());
}

} // namespace

bool canHaveStudy(const DBView& view)
{
    return view.getViewType() == ViewType::ThreeD;
}

SunAndShadowType kindOf(const DBView& view)
{
    // setKind stores the integer as it comes, so the range is enforced here, on reading.
    return SunAndShadowType(std::clamp(view.fact(studyKind), 0, sunStudyTypeCount - 1));
}

ElementId studyOf(const DBView& view, SunAndShadowType kind)
{
    return view.fact(factOf(kind));
}

const SunAndShadowSettings* currentStudy(const DBView& view)
{
    if (!canHaveStudy(view))
        return nullptr;
    const auto* study = view.linked<SunAndShadowSettings>(studyOf(view, kindOf(view)));
    // The stored id does not change when a study changes its kind. Until followKindChange has run,
    // the slot may hold a study of another kind, and the view then counts as having none.
    return study && study->getSunAndShadowType() == kindOf(view) ? study : nullptr;
}

SunAndShadowSettings* currentStudy(DBView& view)
{
    // as_const selects the const overload; without it this function would call itself without end.
    return const_cast<SunAndShadowSettings*>(currentStudy(std::as_const(view)));
}

void setKind(DBView& view, SunAndShadowType kind)
{
    view.setFact(studyKind, int(kind));
    followStudy(view);
}

void setStudy(DBView& view, SunAndShadowType kind, ElementId study)
{
    // Fills the slot of the given kind and leaves the view's kind alone, so a study of another
    // kind than the view's is stored but not shown.
    view.setFact(factOf(kind), study);
    followStudy(view);
}

void useStudy(DBView& view, ElementId study)
{
    // An id that leads to no settings changes nothing, so this call cannot be used to clear a
    // view's study.
    const auto* settings = view.linked<SunAndShadowSettings>(study);
    if (!settings)
        return;
    // The slot is written directly rather than through setStudy, so followStudy runs once, from
    // setKind, when both facts are in place.
    view.setFact(factOf(settings->getSunAndShadowType()), study);
    setKind(view, settings->getSunAndShadowType());
}

// Call this after the study has taken its new kind, since useStudy reads the kind from the study.
void followKindChange(const SunAndShadowSettings& study, SunAndShadowType oldKind)
{
    ADocument& document = *study.getDocument();
    for (const ElementId id : document.idsOf<DBView>()) {
        auto* view = document.getElement<DBView>(id);
        // A view that holds the study in a slot but shows another kind is left alone. When a study
        // goes from kind 1 to 2, a view showing it gets it in slot 2 and turns to kind 2; slot 1
        // still names it, and currentStudy rejects it there.
        if (canHaveStudy(*view) && kindOf(*view) == oldKind && studyOf(*view, oldKind) == study.getId())
            useStudy(*view, study.getId());
    }
}

bool castsShadows(const DBView& view)
{
    return canHaveStudy(view) && view.fact(castShadows);
}

void setCastShadows(DBView& view, bool on)
{
    // The annotation does not depend on shadows, so followStudy is not needed.
    view.setFact(castShadows, on);
}

bool showsSunPath(const DBView& view)
{
    return canHaveStudy(view) && view.fact(sunPath);
}

void setShowSunPath(DBView& view, bool on)
{
    view.setFact(sunPath, on);
    followStudy(view);
}

ParamBinding kindParam()
{
    // The casts to DBView are unchecked, here and in the bindings below, so these may be bound to
    // views alone.
    return {&kindDef, [](const Element& e) { return ParamStorage::of(int(kindOf(static_cast<const DBView&>(e)))); },
            [](Element& e, const ParamStorage& v) { setKind(static_cast<DBView&>(e), SunAndShadowType(v.as<int>())); }};
}

ParamBinding studyParam()
{
    // Reading gives the id in the slot, without the check of currentStudy. Writing goes through
    // useStudy, so choosing a study of another kind also changes the view's kind.
    return {&studyDef,
            [](const Element& e) {
                const auto& view = static_cast<const DBView&>(e);
                return ParamStorage::of(studyOf(view, kindOf(view)));
            },
            [](Element& e, const ParamStorage& v) { useStudy(static_cast<DBView&>(e), v.as<ElementId>()); }};
}

ParamBinding castShadowsParam()
{
    return {&castShadowsDef,
            [](const Element& e) { return ParamStorage::of(castsShadows(static_cast<const DBView&>(e))); },
            [](Element& e, const ParamStorage& v) { setCastShadows(static_cast<DBView&>(e), v.as<bool>()); }};
}

ParamBinding sunPathParam()
{
    return {&sunPathDef, [](const Element& e) { return ParamStorage::of(showsSunPath(static_cast<const DBView&>(e))); },
            [](Element& e, const ParamStorage& v) { setShowSunPath(static_cast<DBView&>(e), v.as<bool>()); }};
}

} // namespace tlv::ViewSunStudy
