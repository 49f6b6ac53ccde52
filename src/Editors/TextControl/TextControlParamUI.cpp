/*
 * Turns a pick on a displayed parameter text into a TextParamEditor. The tag functions first work
 * out which parameter the picked label shows and which elements hold its value, then join the path
 * of onElemParamCommand(). That one finds where the text stands, checks that the parameter can be
 * typed and creates the editor. A false result leaves the caller's editor pointer as it was, and
 * most refusals also warn the developer.
 */
#include "TextControlParamUI.h"

#include "Bedrock/Diagnostics/DbgWarn.h"
#include "DrawKernel/Nodes/GRep.h"
#include "DrawKernel/Nodes/GRichText.h"
#include "DrawKernel/Picks/Pick.h"
#include "DrawKernel/Picks/PickedNode.h"
#include "TalvoDB/Annotation/IndependentTag.h"
#include "TalvoDB/Document/ADocument.h"
#include "TalvoDB/Views/DBView.h"
#include "TextParamEditor.h"

namespace tlv {
namespace {

// The default argument is evaluated at the call, so the warning carries the place of the check
// that refused and not of this function. Returning false lets a caller warn and refuse in one
// statement.
bool refuseEditing(const char* warning, std::source_location where = std::source_location::current())
{
    dbgWarn(warning, DbgWarnSeverity::Warn, where);
    return false;
}

// Gives the point that the alignment refers to, whichever of the two node kinds shows the text.
// Any other node gives nothing.
std::optional<TextPlace> placeOfText(const GNode& node)
{
    if (const auto* text = node.as<GText>())
        return TextPlace{text->placement().anchor, text->placement().align()};
    const auto* block = node.as<GRichText>();
    if (!block)
        return std::nullopt;
    // A block stores its origin, not its aligned point, so the offsets are taken off along its own
    // axes. With origin (10, 5, 0), right (1, 0, 0), up (0, 1, 0) and offsets u = 2, v = 1, the
    // place is (8, 4, 0).
    const UV offsets = getTextOriginOffsets(block->align(), block->documentWidth(), block->documentHeight());
    return TextPlace{block->origin() - block->right() * offsets.u - block->up() * offsets.v, block->align()};
}

/// A warning for the developer.
using Problem = Unexpected<const char*>;

Expected<TextPlace, const char*> findPickedText(const DBView* view, const Pick* pick, ElementId textElementId)
{
    if (!view)
        return Problem("expected DBView");
    const GRepPtr graphics = view->getGRep_Impl(textElementId);
    if (!graphics)
        return Problem("expected GRep");
    // Has to be tested before the pick is dereferenced below. Later code in onElemParamCommand()
    // also relies on a null pick having been refused here.
    if (!pick)
        return Problem("expected pick");
    const std::optional<PickedNode> picked = findPickInGRep(*graphics, *pick);
    if (!picked)
        return Problem("could not find tag in GRep");
    const std::optional<TextPlace> place = placeOfText(*picked->node);
    if (!place)
        return Problem("expected GText or GRichText");
    // The node's own placement does not include the transform found with the pick. Without it the
    // editor would open away from a text that is nested under a transform.
    return TextPlace{picked->trf.transformPoint(place->location), place->align};
}

ElementId paramNamedBy(const Pick& pick)
{
    // This only warns. A last tag of 12, for example, is reported and still returned as the id,
    // and it is then up to canBeTyped() to refuse it.
    if (pick.getLastTag() >= 0)
        dbgWarn("Built-in parameter expected");
    return ElementId(pick.getLastTag());
}

bool canBeTyped(ElementId paramId)
{
    const ParamDef* definition = getParamDef(paramId);
    if (!definition)
        return refuseEditing("could not find ParamDef");
    if (definition->isReadOnly())
        return refuseEditing("parameter is read only");
    // A parameter whose text cannot be parsed is refused without a warning, unlike the two cases
    // above.
    return definition->canParse();
}

} // namespace

bool onElemParamCommand(ADocument* document, DBView* view, const Pick* pick, Set<ElementId> elementIds,
                        ElementId textElementId, const FormatOptions& format, const Trf* transform,
                        std::shared_ptr<Editor>* editorOut, ElementId paramId)
{
    auto place = findPickedText(view, pick, textElementId);
    // Each failure of findPickedText() is reported from this one place, so it is the text of the
    // warning, not its source location, that tells which check failed.
    if (!place)
        return refuseEditing(place.error());
    // Applied after the transform of the picked node, which findPickedText() has already worked
    // in. Only the location changes; the alignment stays.
    if (transform)
        place->location = transform->transformPoint(place->location);
    if (!document)
        return refuseEditing("expected ADocument");
    // The id is replaced before canBeTyped() looks it up, since paramOfPick is a marker and not a
    // parameter to be edited.
    if (paramId == paramOfPick)
        paramId = paramNamedBy(*pick);
    if (!canBeTyped(paramId))
        return false;

    // A null `tag` counts as having no several leaders, which makes TextParamEditor insist that
    // the values of all elements agree.
    const auto* tag = document->getElement<IndependentTag>(textElementId);
    *editorOut =
        std::make_shared<TextParamEditor>(std::move(elementIds), paramId, *place, format, tag && tag->isMultiLeader());
    return true;
}

bool onElemParamCommand(ADocument* document, DBView* view, const Pick* pick, ElementId elementId,
                        ElementId textElementId, const FormatOptions& format, const Trf* transform,
                        std::shared_ptr<Editor>* editorOut, ElementId paramId)
{
    return onElemParamCommand(document, view, pick, Set<ElementId>{elementId}, textElementId, format, transform,
                              editorOut, paramId);
}

// The two sets are added to and never cleared, so they must be empty on entry: the count at the
// end includes whatever they held. The outputs are filled along the way, so after a false result
// they may be partly written and must not be used.
bool getDataForTagElemParamCommand(const ADocument* document, const Pick* pick, const Set<HostOrLinkElementId>& tagged,
                                   HostOrLinkElementId extraTagged, ElementId tagId, const TagParamControl& control,
                                   FormatOptions* formatOut, ElementId* paramOut, Set<ElementId>* elementsOut,
                                   Set<ElementId>* controlParamsOut)
{
    if (!document || !pick || !formatOut || !paramOut || !elementsOut || !controlParamsOut)
        return refuseEditing("Bad arguments");
    const std::optional<TagLabel> label = control.findLabel(*document, tagId, pick->getLastTag());
    // A pick that names no label is an ordinary miss, so it gives false without a warning.
    if (tagged.empty() || !label)
        return false;
    *paramOut = label->paramId;
    *formatOut = label->format;
    if (!getParamDef(label->paramId))
        return refuseEditing("Could not get ParamDef.");

    // A copy, because `tagged` is const. As it is a set, an extra element that is already tagged
    // counts once.
    Set<HostOrLinkElementId> allTagged = tagged;
    if (extraTagged.isValid())
        allTagged.insert(extraTagged);
    for (const HostOrLinkElementId& element : allTagged) {
        const ElementId controlParamId = control.getControlParamId(element);
        const auto holder = getParamElem(*document, element, controlParamId, label->paramId);
        if (!holder)
            return false;
        if (holder->isInLink())
            return refuseEditing("onTagElemParamCommand() should not be called for elements in linked documents, "
                                 "because elements from linked documents cannot be edited.");
        // What is edited is the element that holds the value, which need not be the tagged one.
        // Tagged elements that share a holder leave a single entry here.
        elementsOut->insert(holder->hostElementId);
        controlParamsOut->insert(controlParamId);
    }
    // At least one element has passed through the loop, since `tagged` is not empty. With sets
    // that started empty, a size other than 1 therefore means that the ids differ.
    return controlParamsOut->size() == 1 ||
           refuseEditing("The controlParamId is expected to be identical for all tagged elements.");
}

bool onTagElemParamCommand(ADocument* document, DBView* view, const Pick* pick, const Set<HostOrLinkElementId>& tagged,
                           HostOrLinkElementId extraTagged, ElementId tagId, ElementId textElementId,
                           const Trf* transform, const TagParamControl& control, std::shared_ptr<Editor>* editorOut)
{
    FormatOptions format;
    ElementId paramId;
    Set<ElementId> elements;
    Set<ElementId> controlParams;
    // The && fixes the order: the locals are filled before the second call reads them and moves
    // `elements` away, and a failure in the first call skips the second.
    return getDataForTagElemParamCommand(document, pick, tagged, extraTagged, tagId, control, &format, &paramId,
                                         &elements, &controlParams) &&
           onElemParamCommand(document, view, pick, std::move(elements), textElementId, format, transform, editorOut,
                              paramId);
}

bool onTagElemParamCommand(ADocument* document, DBView* view, const Pick* pick, HostOrLinkElementId tagged,
                           ElementId tagId, ElementId textElementId, const Trf* transform,
                           const TagParamControl& control, std::shared_ptr<Editor>* editorOut)
{
    return onTagElemParamCommand(document, view, pick, Set<HostOrLinkElementId>{tagged}, {}, tagId, textElementId,
                                 transform, control, editorOut);
}

} // namespace tlv
