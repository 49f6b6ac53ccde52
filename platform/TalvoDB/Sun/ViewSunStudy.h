#pragma once

#include "TalvoDB/Elements/Fact.h"
#include "TalvoDB/Sun/SunAndShadowSettings.h"

namespace tlv {

class DBView;
class ParamTable;
struct ParamBinding;

/// What a 3D view takes of the sun: the kind of study it uses, its study of each kind, and whether it casts shadows
/// and shows the sun path. These are facts of the view.
namespace ViewSunStudy {

SunAndShadowType kindOf(const DBView& view);
/// Invalid when the view names none of that kind.
ElementId studyOf(const DBView& view, SunAndShadowType kind);
/// The study of the view's kind; null when there is none.
const SunAndShadowSettings* currentStudy(const DBView& view);
SunAndShadowSettings* currentStudy(DBView& view);

/// These need a transaction.
void setKind(DBView& view, SunAndShadowType kind);
void setStudy(DBView& view, SunAndShadowType kind, ElementId study);
/// Makes the study the one of its kind, and its kind the view's.
void useStudy(DBView& view, ElementId study);
/// Has the views that showed the study as one of `oldKind` show it as what it is now.
void followKindChange(const SunAndShadowSettings& study, SunAndShadowType oldKind);

bool castsShadows(const DBView& view);
void setCastShadows(DBView& view, bool on);
bool showsSunPath(const DBView& view);
/// Showing the path also adds the view's annotation of dates and times.
void setShowSunPath(DBView& view, bool on);

/// Whether a view of this type can have a sun study: a model view.
bool canHaveStudy(const DBView& view);

// The parameters that a 3D view lists for these.
ParamBinding kindParam();
ParamBinding studyParam();
ParamBinding castShadowsParam();
ParamBinding sunPathParam();

} // namespace ViewSunStudy

} // namespace tlv
