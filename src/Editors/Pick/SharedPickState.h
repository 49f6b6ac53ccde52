#pragma once

#include "Bedrock/Diagnostics/DebugModes.h"
#include "TalvoDB/Selection/Selection.h"
#include "TalvoUI/Editors/Pick/Candidates.h"

namespace tlv {

/// What all pick editors share. It belongs to the one that is active.
struct SharedPickState {
    Candidates candidates;
    /// The list as it would be if cut edges were not put last; kept only under `CalculateTabbingAdjustments`.
    Candidates alternateCandidates;
    Selection preHilite;
    /// A click is being applied, and the changes that it causes leave the candidates alone.
    bool frozen = false;
    bool pressAndDragDirectiveSeen = false;
    /// The kind of candidate under the last press.
    GTarget lastPickKind = GTarget::None;
};

SharedPickState& sharedPickState();

inline Candidates& sharedCandidates()
{
    return sharedPickState().candidates;
}

namespace DebugModes {
extern DebugMode AlwaysPressAndDragAnnotations;
extern DebugMode CalculateTabbingAdjustments;
extern DebugMode DumpOpt_KeepArrowToolSelection;
extern DebugMode PrintCurrentCandidateInPrompt;
extern DebugMode TimeSnapping;
extern DebugMode TraceCursorPosition;
} // namespace DebugModes

} // namespace tlv
