/*
 * Maps a selection increment mode to its cursor, and tells from the version of the playing journal
 * whether a press selects.
 */
#include "SelectionChange.h"

#include "Bedrock/Resources/ResourceId.h"
#include "PickJournal.h"
#include "TalvoDB/Selection/Selection.h"

namespace tlv {

bool getCursorForSelectionIncrementMode(SelectionIncrementMode mode, ResourceId* cursor)
{
    constexpr std::pair<SelectionIncrementMode, ResourceId> cursors[] = {
        {SelectionIncrementMode::Add, {"IDC_CURSOR_ARROW_PLUS", 9267}},
        {SelectionIncrementMode::Remove, {"IDC_CURSOR_ARROW_MINUS", 9268}},
        {SelectionIncrementMode::Toggle, {"IDC_CURSOR_ARROW_PLUS_MINUS", 9269}},
    };
    // A mode outside the table ends in false with `*cursor` unwritten, so the caller needs a
    // cursor of its own ready.
    for (const auto& [ofMode, id] : cursors) {
        if (ofMode == mode) {
            *cursor = id;
            return true;
        }
    }
    return false;
}

bool selectOnButtonDown()
{
    return JournalData::filePlayingIsOlderThan(PickVersion::selectOnClick);
}

} // namespace tlv
