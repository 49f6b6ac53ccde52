/*
 * Handles the Exit and CloseView commands. Exit asks the listeners of a closing event before it
 * ends the event loop, and CloseView either closes one view or hands over to FileClose. Both
 * answer Success even when the exit was cancelled or the closing was only posted.
 */
#include "Bedrock/Resources/CommandIds.h"
#include "ShellMFC/Application/ApplicationEvents.h"
#include "ShellMFC/Editing/ManageEditing.h"
#include "ShellMFC/Views/ManageViewWindows.h"
#include "TalvoDB/Views/DBView.h"
#include "TalvoUI/Commands/ACommandRegistrar.h"

#include <QCoreApplication>

namespace tlv {
namespace {

class ExitHandler final : public ACommandHandler {
    Ws will() const override { return W_Execute; }
    bool isEnabledForAssemblyViews(const ACommandContext&) const override { return true; }

    Err execute(const ACommandContext&) const override
    {
        // Comes before the question to the listeners, so an exit that they cancel has still killed
        // the document command.
        ManageEditing::instance().killDocCommand();
        ApplicationClosingEventArgs closing;
        closing.raise();
        if (!closing.cancelled)
            QCoreApplication::exit();
        return Err::Success;
    }
};

/// A document's last window closes with the document.
class CloseViewHandler final : public ACommandHandler {
    Ns need() const override { return N_Document | N_DBView; }
    Ws will() const override { return W_Execute; }
    bool isEnabledForAssemblyViews(const ACommandContext&) const override { return true; }

    Err execute(const ACommandContext& context) const override
    {
        ManageViewWindows& windows = ManageViewWindows::instance();
        const ElementId view = context.getDBView()->getId();
        // With two views of a document open, one is closed directly. With one left, no view is
        // closed here: FileClose is posted and deals with the document as a whole.
        if (windows.isThisLastOpenView(context.getADocument(), view))
            ManageEditing::instance().postCommand(Cmd::FileClose);
        else
            windows.closeView(context.getADocument(), view);
        return Err::Success;
    }
};

const RegisteredHandler<ExitHandler> exitHandler{Cmd::Exit};
const RegisteredHandler<CloseViewHandler> closeViewHandler{Cmd::CloseView};

} // namespace
} // namespace tlv
