#pragma once

#include "Bedrock/Core/Containers.h"
#include "Bedrock/Core/NonCopyable.h"
#include "Bedrock/Events/Signal.h"

namespace tlv {

/// The panels of the main window that a run of many documents keeps out of sight.
enum class MainWindowPanel { ProjectBrowser = 0, PropertiesPalette = 1 };

/// What the main window shows besides the views.
class MainWindowInfo : NonCopyable {
public:
    /// Keeps a panel hidden for as long as it lives; the panel comes back as it was.
    class [[nodiscard]] PanelHidden : NonCopyable {
    public:
        explicit PanelHidden(MainWindowPanel panel);
        ~PanelHidden();

    private:
        MainWindowPanel m_panel;
    };

    Owner<PanelHidden> tempSetProjectBrowserHidden();
    Owner<PanelHidden> tempSetPropertiesPaletteHidden();

    /// Raised when a panel starts or stops being held hidden.
    Signal<MainWindowPanel, bool>& heldChanged() { return m_heldChanged; }

    /// Whether the browser of what linked models host is open; the browser clears it as it closes.
    bool isHostedByLinksViewShown() const { return m_hostedByLinksShown; }
    void setHostedByLinksViewShown(bool shown) { m_hostedByLinksShown = shown; }

private:
    friend MainWindowInfo& getMainWindowInfo();
    MainWindowInfo() = default;

    int m_holds[2] = {};
    bool m_hostedByLinksShown = false;
    Signal<MainWindowPanel, bool> m_heldChanged;
};

MainWindowInfo& getMainWindowInfo();

} // namespace tlv
