// The Debug menu's picks: each asks for one thing, as an add-in would, and reports what it got.

#include "Bedrock/Resources/CommandIds.h"
#include "ShellMFC/Dialogs/StdMessageBox.h"
#include "ShellMFC/Editing/EditingEvents.h"
#include "TalvoDB/Document/ADocument.h"
#include "TalvoDB/Naming/NamingHelper.h"
#include "TalvoDB/Units/AUnits.h"
#include "TalvoUI/Commands/ACommandRegistrar.h"
#include "TalvoUI/Editors/SinglePick/ActivatePickEditor.h"

#include <utility>

namespace tlv {
namespace {

// The slot that the three commands share: execute hands it to the pick editor, and the observer
// below reads and empties it. It has static storage because the result is read only after execute
// has returned.
RtnVal debugPickResult;

AString describePoint(const XYZ& point, const AUnits& units)
{
    return AString::format("(%s, %s, %s)", units.formatLength(point.x), units.formatLength(point.y),
                           units.formatLength(point.z));
}

/// Empty when nothing was picked.
AString describePicked(const RtnVal& picked, const ADocument& document)
{
    const AUnits units(document);
    // The narrowest find wins: a result that holds both an edge and an element is described as an
    // edge, and the element is looked up only when there is neither edge nor face.
    if (const std::optional<Edge>& edge = picked.edge)
        return AString::formatRes(ResourceId("IDS_PICKED_EDGE"), units.formatLength(edge->length()),
                                  describePoint(edge->start, units), describePoint(edge->end, units));
    if (const std::optional<Face>& face = picked.face)
        return AString::formatRes(ResourceId("IDS_PICKED_FACE"), units.formatArea(face->area()),
                                  describePoint(face->outline().center(), units));
    // An id that leads to no element ends in the empty string, which the observer takes as nothing
    // to report.
    if (const Element* element = document.getElement(picked.element))
        return AString::formatRes(ResourceId("IDS_PICKED_ELEMENT"), picked.element,
                                  getStatusPromptName(*element, GTarget::Element));
    return {};
}

/// A pick that has found something is over, and so the active command changes.
const Connection reportDebugPick = observe<const ActiveCommandChanged>([](const ActiveCommandChanged& event) {
    // The exchange empties the slot as it is read, so one pick is reported once and the next
    // change of command finds nothing left.
    const AString report = describePicked(std::exchange(debugPickResult, {}), *event.document);
    // Commands also change for reasons that have nothing to do with these picks; the empty report
    // keeps those silent.
    if (!report.empty())
        stdMessageBoxAsIs(report, MessageStyle::Information);
});

class DebugPickHandler final : public ACommandHandler {
public:
    explicit DebugPickHandler(PickType type) : m_type(type) {}

    Ns need() const override { return N_Document | N_DBView; }
    Ws will() const override { return W_Execute; }

    Err execute(const ACommandContext& context) const override
    {
        // This only starts the pick, so the success returned below says nothing about whether
        // anything gets picked.
        activatePickEditor(debugPickResult, m_type, AString::loadString(ResourceId("IDS_PICK_ELEMENT_PROMPT")),
                           context.getADocument());
        return Err::Success;
    }

private:
    PickType m_type;
};

const RegisteredHandler<DebugPickHandler> debugPickElement{Cmd::DebugPickElement, PickType::Element};
const RegisteredHandler<DebugPickHandler> debugPickEdge{Cmd::DebugPickEdge, PickType::Edge};
const RegisteredHandler<DebugPickHandler> debugPickFace{Cmd::DebugPickFace, PickType::Face};

} // namespace
} // namespace tlv
