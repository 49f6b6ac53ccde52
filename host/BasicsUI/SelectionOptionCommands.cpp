// The toggles, in the status bar and the Edit menu, of what a click may select.

#include "Bedrock/Resources/CommandIds.h"
#include "TalvoUI/Commands/ACommandRegistrar.h"
#include "TalvoUI/ModScope/SelectionUIOptions.h"

namespace tlv {
namespace {

// One class serves all the toggles: each instance holds pointers to the getter and setter of its
// option, so a further option needs just another entry in the table below.
class SelectionOptionHandler final : public ACommandHandler {
public:
    using Getter = bool (SelectionUIOptions::*)() const;
    using Setter = void (SelectionUIOptions::*)(bool);

    SelectionOptionHandler(Getter get, Setter set) : m_get(get), m_set(set) {}

    Ws will() const override { return W_Execute | W_ReturnChecked; }
    bool isEnabledForAssemblyViews(const ACommandContext&) const override { return true; }
    bool isChecked(const ACommandContext&) const override { return (options().*m_get)(); }

    // Writes the opposite of what isChecked reads, so an option that is on has its setter called
    // with false. The check mark needs no update here, as it is read from the options each time.
    Err execute(const ACommandContext& context) const override
    {
        (options().*m_set)(!isChecked(context));
        return Err::Success;
    }

private:
    static SelectionUIOptions& options() { return *SelectionUIOptions::getSelectionUIOptions(); }

    Getter m_get;
    Setter m_set;
};

using SelectionToggle = RegisteredHandler<SelectionOptionHandler>;

// The getter and setter of an entry must belong to the same option, or the check mark would show
// one option while the click changes another. The compiler can't tell, since all pairs have the
// same types.
const SelectionToggle selectionToggles[] = {
    SelectionToggle{Cmd::SelectLinks, &SelectionUIOptions::getSelectLinks, &SelectionUIOptions::setSelectLinks},
    SelectionToggle{Cmd::SelectUnderlay, &SelectionUIOptions::getSelectUnderlay,
                    &SelectionUIOptions::setSelectUnderlay},
    SelectionToggle{Cmd::SelectPinned, &SelectionUIOptions::getSelectPinned, &SelectionUIOptions::setSelectPinned},
    SelectionToggle{Cmd::SelectByFace, &SelectionUIOptions::getSelectFaces, &SelectionUIOptions::setSelectFaces},
    SelectionToggle{Cmd::DragOnSelection, &SelectionUIOptions::getDragOnSelection,
                    &SelectionUIOptions::setDragOnSelection},
};

} // namespace
} // namespace tlv
