// The browser of what the elements of linked models host: a panel of the main window, one at a time.

#include "Bedrock/Resources/CommandIds.h"
#include "ShellMFC/Application/MFCMainFrameAccess.h"
#include "ShellMFC/Application/MainWindowInfo.h"
#include "ShellMFC/Documents/ManageViewDocTemplates.h"
#include "ShellMFC/Editing/ManageEditing.h"
#include "TalvoDB/Document/ADocument.h"
#include "TalvoUI/Commands/ACommandRegistrar.h"

namespace tlv {
namespace {

/// Only projects host on links: templates and families have none.
bool isProjectFile(const ADocument* document)
{
    return document && document->getKind() == DocumentKind::Project && !document->isLinked();
}

bool isBrowserShown()
{
    return talvoGetMainFrmAccess() && getMainWindowInfo().isHostedByLinksViewShown();
}

class HostByLinkBrowserHandler final : public ACommandHandler {
public:
    Ns need() const override { return N_Document; }
    Ws will() const override { return W_Execute; }
    bool isEnabledForAssemblyViews(const ACommandContext&) const override { return true; }

    Expected<bool> isEnabled(const ACommandContext& context) const override
    {
        return isProjectFile(context.getADocument()) && talvoGetMainFrmAccess() && !isBrowserShown();
    }

    Err execute(const ACommandContext& context) const override
    {
        if (!isProjectFile(context.getADocument()))
            return Err::Success;
        ADocument* active = ManageEditing::instance().getActiveDocument();
        if (!active || isBrowserShown())
            return Err::Success;
        getMainWindowInfo().setHostedByLinksViewShown(true);
        ManageViewDocTemplates::instance().showHostedByLinksView(*active);
        return Err::Success;
    }
};

const RegisteredHandler<HostByLinkBrowserHandler> hostByLinkBrowser{Cmd::ReconcileHosting};

} // namespace
} // namespace tlv
