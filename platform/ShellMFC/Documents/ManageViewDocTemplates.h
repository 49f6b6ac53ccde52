#pragma once

#include "Bedrock/Core/NonCopyable.h"
#include "Bedrock/Events/Signal.h"
#include "Bedrock/Objects/Singleton.h"

#include <functional>

namespace tlv {

class ADocument;
class StartupPage;

/// Decides when the main window shows its start page in place of the views.
class ManageViewDocTemplates : NonCopyable {
public:
    static ManageViewDocTemplates& instance();

    /// The start page while it is shown, else null.
    StartupPage* getStartupPage() const;

    /// While set, closing the last view does not bring the start page: a run that opens and closes documents one
    /// after another leaves the window as it was. `changed` is raised when it is cleared.
    bool keepsStartPageAway() const { return m_keepStartPageAway > 0; }
    Signal<>& keepingChanged() { return m_changed; }

    /// Opens the browser of what the document's linked models host. The desktop supplies the browser; without one
    /// nothing opens.
    using HostedByLinksView = std::function<void(ADocument&)>;
    void setHostedByLinksView(HostedByLinksView show) { m_showHostedByLinks = std::move(show); }
    void showHostedByLinksView(ADocument& document) const;

    /// Keeps the start page away for its lifetime.
    class [[nodiscard]] KeepStartPageAway : NonCopyable {
    public:
        KeepStartPageAway();
        ~KeepStartPageAway();
    };

private:
    friend ManageViewDocTemplates& singleton<ManageViewDocTemplates>();
    ManageViewDocTemplates() = default;

    int m_keepStartPageAway = 0;
    HostedByLinksView m_showHostedByLinks;
    Signal<> m_changed;
};

} // namespace tlv
