// The directives that give a replay the selection options, and two display options, of the run that was recorded.

#include "Bedrock/Journal/JournalData.h"
#include "Bedrock/Journal/ManageJournals.h"
#include "DrawKernel/View/Drawer.h"
#include "SelectionUIOptions.h"
#include "ShellMFC/Application/DisplayOptions.h"

namespace tlv {
namespace {

// Ties one yes or no option to a journal directive. The getter supplies the value that `drop`
// passes on, and the setter is handed to the directive.
class OptionDirective {
public:
    OptionDirective(const char* name, const char* version, std::function<bool()> get, std::function<void(bool)> set)
        : m_get(std::move(get)), m_directive(name, version, std::move(set))
    {
    }

    // Serves the rows of the table that name members of `SelectionUIOptions`; the last two rows
    // pass plain functions and use the constructor above. The options object is looked up at each
    // call and not held. While there is none, the getter answers false and the setter does
    // nothing.
    OptionDirective(const char* name, const char* version, bool (SelectionUIOptions::*get)() const,
                    void (SelectionUIOptions::*set)(bool))
        : OptionDirective(
              name, version,
              [get] {
                  const SelectionUIOptions* options = SelectionUIOptions::getSelectionUIOptions();
                  return options && (options->*get)();
              },
              [set](bool on) {
                  if (SelectionUIOptions* options = SelectionUIOptions::getSelectionUIOptions())
                      (options->*set)(on);
              })
    {
    }

    void drop() const { m_directive.drop(m_get()); }

private:
    std::function<bool()> m_get;
    JournalDirective<bool> m_directive;
};

using Bundle = SelectionUIOptions;

// Stands above the receiver because objects at this level are constructed from top to bottom: the
// table is complete before the receiver that walks it exists.
const OptionDirective selectionDirectives[] = {
    {"AllowLinkSelection", "2.140", &Bundle::getSelectLinks, &Bundle::setSelectLinks},
    {"AllowFaceSelection", "2.140", &Bundle::getSelectFaces, &Bundle::setSelectFaces},
    {"AllowUnderlaySelection", "2.140", &Bundle::getSelectUnderlay, &Bundle::setSelectUnderlay},
    {"AllowPinnedSelection", "2.140", &Bundle::getSelectPinned, &Bundle::setSelectPinned},
    {"ActivateControlsEnabled", "2.174", &Bundle::getActivateControlsAndDimensionsOnMultiSelect,
     &Bundle::setActivateControlsAndDimensionsOnMultiSelect},
    {"ShowMakeElementEditableControls", "2.174", &DisplayOptions::getShowMakeElementEditableControls,
     &DisplayOptions::setShowMakeElementEditableControls},
    {"ThinLinesEnabled", "2.148", &Drawer::getThinLines, &Drawer::setThinLines},
};

const Connection receiverForJournalSelectionOptions =
    observe<const BroadcastJournalStatus>([](const BroadcastJournalStatus& broadcast) {
        // Other changes of the journal's status drop nothing. When a recording starts, each
        // option's value at that moment is dropped, in the order of the table.
        if (broadcast.status() != JournalStatus::RecordingStarted)
            return;
        for (const OptionDirective& directive : selectionDirectives)
            directive.drop();
    });

} // namespace
} // namespace tlv
