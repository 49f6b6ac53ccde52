/*
 * Serves two commands with one handler: one shows the properties palette or hides it, the other
 * just shows it. Both are enabled while there is an active canvas, and their check mark follows
 * the palette's present state. The toggle passes that state through a recorded flag before it
 * changes anything.
 */
#include "Bedrock/Resources/CommandIds.h"
#include "ShellMFC/Application/BrowserStateFlagData.h"
#include "ShellMFC/Palette/PropertiesPaletteView.h"
#include "ShellMFC/Views/CanvasInterface.h"
#include "TalvoUI/Commands/ACommandRegistrar.h"

namespace tlv {
namespace {

class PropertiesPaletteHandler final : public ACommandHandler {
public:
    Ns need() const override { return N_Document; }
    Ws will() const override { return W_Execute | W_ReturnChecked; }
    Rs request() const override { return R_UndoTransaction; }
    bool isEnabledForAssemblyViews(const ACommandContext&) const override { return true; }
    bool isChecked(const ACommandContext&) const override { return PropertiesPaletteView::isPropertiesPaletteShown(); }

    Expected<bool> isEnabled(const ACommandContext&) const override
    {
        return CanvasInterface::getActiveCanvasInterface() != nullptr;
    }

    Err execute(const ACommandContext&) const override
    {
        // The handler is registered under both ids, so the id of the running command decides; the
        // show command never hides a palette that is already open.
        if (commandId() == Cmd::TogglePropertiesPalette)
            toggle();
        else
            PropertiesPaletteView::showPropertiesPalette();
        return Err::Success;
    }

private:
    /// A replay that begins with the palette the other way round is already where the recorded run went.
    static void toggle()
    {
        const bool shown = PropertiesPaletteView::isPropertiesPaletteShown();
        // The flag starts with the present state, and the look-ahead may bring in a recorded one.
        // With the palette hidden now and a recorded value of true, the two differ and nothing is
        // toggled.
        BrowserStateFlagData recorded(shown);
        recorded.lookAhead();
        if (recorded.value() != shown)
            return;
        if (shown)
            PropertiesPaletteView::hidePropertiesPalette();
        else
            PropertiesPaletteView::showPropertiesPalette();
    }
};

const RegisteredHandler<PropertiesPaletteHandler> propertiesPaletteHandlers{
    {Cmd::TogglePropertiesPalette, Cmd::ShowPropertiesPalette}};

} // namespace
} // namespace tlv
