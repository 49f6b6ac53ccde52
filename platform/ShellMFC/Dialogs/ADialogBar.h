#pragma once

#include "Bedrock/Core/Err.h"
#include "Bedrock/Objects/ProxyLink.h"
#include "Bedrock/Resources/CoreId.h"
#include "ShellMFC/Dialogs/ADialogCore.h"
#include "ShellMFC/Dialogs/IProcessInterruptionHandler.h"

namespace tlv {

/// The command that each of a bar's controls sends.
using ControlCoreIdMap = Map<ControlId, CoreId>;

/// An option bar: a row of controls in the strip above the views, owned by a tool or by the selection.
///
/// A control of `getControlCoreIdMap` sends its command to the active editor, and is enabled and checked as the editor
/// says of that command, if it says anything. Any other is served in `onControl` and `onUpdateControls`.
class ADialogBar : public ADialogCore {
public:
    /// `title` names the bar to assistive tools.
    explicit ADialogBar(const ResourceId& layout, const ResourceId& title = {});
    ~ADialogBar() override;

    /// Makes the controls and shows the bar. False when the layout cannot be loaded.
    bool createBar();
    void destroyWindow();
    void showBar();
    void hideBar();
    bool isBarVisible() const;

    virtual void notifyChangedModScope() {}
    /// Takes over what was typed; fails when that is not valid.
    virtual Err commitEditBoxes(bool showError);
    /// The handler is asked to step aside while the bar deals with input; if it may not, the input is undone.
    void setProcessInterruptionHandler(IProcessInterruptionHandler* handler);

    /// Whether the Ctrl key is down, as the journal has it during a replay.
    static bool controlPressed();
    /// The bars that have a window, oldest first.
    static const Arr<ADialogBar*>& all();
    /// The newest visible bar with this layout, or null.
    static ADialogBar* find(const AString& dialogName);
    /// Brings the controls of every visible bar up to date. This happens whenever the program is idle.
    static void updateAll();

protected:
    virtual const ControlCoreIdMap& getControlCoreIdMap() const;
    /// Return was pressed in an edit box, which is journaled already (as `return`). Commits the edit boxes.
    virtual void onJournalReturnKey();
    /// To the active editor. The bar may be gone afterwards.
    static void sendCommand(CoreId command);

private:
    void onUnhandledControl(ControlId id) override;
    void onReturnKey() override;
    void runGuarded(const std::function<void()>& handler) override;
    bool operateSpecial(const AString& name) override;
    void updateControls();

    ResourceId m_title;
    bool m_shown = false;
    ProxyLink<IProcessInterruptionHandler> m_interruptionHandler;
};

} // namespace tlv
