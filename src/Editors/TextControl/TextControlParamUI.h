#pragma once

#include "Bedrock/Core/Containers.h"
#include "TalvoDB/Annotation/TagParamControl.h"

#include <memory>

// How a command handler starts the editing of a parameter's value in the text that shows it.
// Each function answers whether it succeeded.

namespace tlv {

class DBView;
class Editor;
class Pick;
struct Trf;

/// As `paramId`: the last tag of the pick is the parameter's id.
inline constexpr ElementId paramOfPick{0};

/// `pick` names a text in what `view` shows of `textElementId`, and `transform`, if given, moves that text.
bool onElemParamCommand(ADocument* document, DBView* view, const Pick* pick, Set<ElementId> elementIds,
                        ElementId textElementId, const FormatOptions& format, const Trf* transform,
                        std::shared_ptr<Editor>* editorOut, ElementId paramId);
bool onElemParamCommand(ADocument* document, DBView* view, const Pick* pick, ElementId elementId,
                        ElementId textElementId, const FormatOptions& format, const Trf* transform,
                        std::shared_ptr<Editor>* editorOut, ElementId paramId);

/// Finds the parameter that the picked label of a tag shows, and the elements that hold its value.
/// `extraTagged` counts among the tagged elements if it is valid.
bool getDataForTagElemParamCommand(const ADocument* document, const Pick* pick, const Set<HostOrLinkElementId>& tagged,
                                   HostOrLinkElementId extraTagged, ElementId tagId, const TagParamControl& control,
                                   FormatOptions* formatOut, ElementId* paramOut, Set<ElementId>* elementsOut,
                                   Set<ElementId>* controlParamsOut);

bool onTagElemParamCommand(ADocument* document, DBView* view, const Pick* pick, const Set<HostOrLinkElementId>& tagged,
                           HostOrLinkElementId extraTagged, ElementId tagId, ElementId textElementId,
                           const Trf* transform, const TagParamControl& control, std::shared_ptr<Editor>* editorOut);
bool onTagElemParamCommand(ADocument* document, DBView* view, const Pick* pick, HostOrLinkElementId tagged,
                           ElementId tagId, ElementId textElementId, const Trf* transform,
                           const TagParamControl& control, std::shared_ptr<Editor>* editorOut);

} // namespace tlv
