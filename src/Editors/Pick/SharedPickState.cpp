/*
 * Holds the one state object that the pick editors share, and defines the debug modes for picking.
 * The object comes into being at the first call of the accessor, and later calls return the same
 * one, so what one editor leaves in it is what the next one finds.
 */
#include "SharedPickState.h"

namespace tlv {

SharedPickState& sharedPickState()
{
    // Never destroyed: the editing manager, which is older, may still end an editor while the process exits.
    static auto* const state = new SharedPickState;
    // The reference stays valid until the process ends, so a caller may keep it.
    return *state;
}

namespace DebugModes {

DebugMode AlwaysPressAndDragAnnotations{"AlwaysPressAndDragAnnotations", Category::Behaviour,
                                        "Always press and drag annotation families"};
DebugMode CalculateTabbingAdjustments{
    "CalculateTabbingAdjustments", Category::Testing,
    "Calculate alternate pick candidate list and print necessary tabbing to produce them in the journal."};
DebugMode DumpOpt_KeepArrowToolSelection{"DumpOpt_KeepArrowToolSelection", Category::General,
                                         "Keep the selection when a pick editor is aborted."};
DebugMode PrintCurrentCandidateInPrompt{"PrintCurrentCandidateInPrompt", Category::Testing,
                                        "Displays current selection candidate. Picks, tags."};
DebugMode TimeSnapping{"TimeSnapping", Category::Tracing, "Note slow searches for pick candidates in the journal."};
DebugMode TraceCursorPosition{"TraceCursorPosition", Category::Testing,
                              "Print the current cursor position to the status prompt."};

} // namespace DebugModes

} // namespace tlv
