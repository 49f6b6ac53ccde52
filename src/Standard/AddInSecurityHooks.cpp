#include "Answers.h"
#include "HookSet.h"
#include "ShellMFC/Application/ManageCommandLine.h"
#include "ShellMFC/Dialogs/ATaskDialog.h"
#include "ShellMFC/Dialogs/DialogUtil.h"
#include "TalvoDB/Hooks/ModelHooks.h"

namespace tlv {
namespace {

/// Serves the link that shows the publisher's certificate.
class TaskDialogVerifySecurityPublisherObserver final : public ATaskDialogObserver {
public:
    TaskDialogVerifySecurityPublisherObserver(const CertificateViewer& viewer, AString path)
        : m_viewer(viewer), m_path(std::move(path))
    {
    }

    bool onHyperlinkClicked(AActiveTaskDialog& dialog) override
    {
        if (dialog.getHyperlink().compareNoCase("ShowCertificate") != 0)
            return ATaskDialogObserver::onHyperlinkClicked(dialog);
        m_viewer(m_path, DialogUtil::getSafeParentWnd());
        return true;
    }

private:
    const CertificateViewer& m_viewer;
    AString m_path;
};

int askAboutAddIn(ATaskDialog dialog, bool disableJournal, std::initializer_list<Meaning<int>> meanings)
{
    if (disableJournal)
        dialog.disableJournaling();
    return meaningOf(dialog.show(), meanings, ButtonId::Cancel);
}

int confirmSignedAddIn(const AString& filename, const AString& publisher, const AString& path, const AString& authority,
                       const AString& timeStamp, const CertificateViewer& viewer, bool disableJournal)
{
    using namespace ButtonId;
    if (ManageCommandLine::instance().runningHidden())
        return Yes;
    ATaskDialog dialog("TaskDialog_Security_Signed_File_Not_In_Trusted_Folder", {{"filename", filename},
                                                                                 {"publisher", publisher},
                                                                                 {"pathname", path},
                                                                                 {"CertificateAuthority", authority},
                                                                                 {"TimeStamp", timeStamp}});
    dialog.setObserver(std::make_unique<TaskDialogVerifySecurityPublisherObserver>(viewer, path));
    return askAboutAddIn(std::move(dialog), disableJournal, {{Choice1, Yes}, {Choice2, No}});
}

int confirmUnsignedAddIn(const AString& filename, const AString& path, const AString& fileDate, bool disableJournal)
{
    using namespace ButtonId;
    if (ManageCommandLine::instance().runningHidden())
        return Cancel;
    const NamedArguments arguments{{"filename", filename}, {"pathname", path}, {"FileDate", fileDate}};
    return askAboutAddIn(ATaskDialog("TaskDialog_Security_Unsigned_File_Loading", arguments), disableJournal,
                         {{Choice1, Ok}, {Choice2, Yes}, {Choice3, No}});
}

int confirmInvalidSignatureAddIn(const AString& filename, const AString& path, const AString& fileDate,
                                 bool disableJournal)
{
    using namespace ButtonId;
    if (ManageCommandLine::instance().runningHidden())
        return Cancel;
    const NamedArguments arguments{{"filename", filename}, {"pathname", path}, {"FileDate", fileDate}};
    return askAboutAddIn(ATaskDialog("TaskDialog_Security_Invalid_Signature", arguments), disableJournal,
                         {{Choice1, Yes}, {Choice2, No}});
}

void fillAddInSecurityHooks(HookSet& hooks)
{
    hooks.fill(UIHook::confirmSignedAddIn, confirmSignedAddIn);
    hooks.fill(UIHook::confirmUnsignedAddIn, confirmUnsignedAddIn);
    hooks.fill(UIHook::confirmInvalidSignatureAddIn, confirmInvalidSignatureAddIn);
}

const HookSet addInSecurityHooks{fillAddInSecurityHooks};

} // namespace
} // namespace tlv
