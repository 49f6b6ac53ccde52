/*
 * Fills the menu lists of recent files and templates. Each list first pairs its paths with command
 * ids by position, then turns every pair into a menu action that hands the id, not the path, to
 * `ManageEditing`.
 */
#include "FileOffers.h"

#include "Bedrock/Resources/CommandIds.h"
#include "ShellMFC/Editing/ManageEditing.h"
#include "ShellMFC/Qt/QtText.h"
#include "StoreDB/ManageDocTemplates.h"
#include "StoreDB/RecentFiles.h"
#include "TalvoHost/MainWindow/FrameExtensions.h"

#include <QMenu>

namespace tlv {
namespace {

void listOffers(QMenu& menu, const Arr<FileOffer>& offers, AString (FilePath::*caption)() const)
{
    menu.setToolTipsVisible(true);
    for (const FileOffer& offer : offers) {
        // A single ampersand in a Qt menu text marks the shortcut letter, so "A&B" is passed as
        // "A&&B" to show as written.
        QAction* action = menu.addAction(toQString((offer.path.*caption)()).replace("&", "&&"));
        action->setToolTip("<nobr>" + toQString(offer.path.asAString()).toHtmlEscaped() + "</nobr>");
        action->setEnabled(ManageEditing::instance().isCommandEnabled(offer.command));
        QObject::connect(action, &QAction::triggered,
                         [command = offer.command] { ManageEditing::instance().executeCommand(command); });
    }
}

const FrameExtension<MenuList> recentFileList{
    {"recentFiles", [](QMenu& menu) { listOffers(menu, recentFileOffers(), &FilePath::fileName); }}};
const FrameExtension<MenuList> templateList{
    {"templates", [](QMenu& menu) { listOffers(menu, templateOffers(), &FilePath::stem); }}};

} // namespace

Arr<FileOffer> recentFileOffers()
{
    Arr<FileOffer> offers;
    // The ids count up from `RecentFile1`, so the third path gets `RecentFile1` + 2; the ids must
    // stay consecutive and in the order of `RecentFiles`.
    int command = Cmd::RecentFile1.value();
    for (const AString& path : RecentFiles::all())
        offers.push_back({path, CoreId(command++)});
    return offers;
}

Arr<FileOffer> templateOffers()
{
    const Arr<ProjectTemplate> templates = ManageDocTemplates::getDefaultTemplates();
    Arr<FileOffer> offers;
    // Templates beyond the number of commands are left out.
    for (std::size_t i = 0; i < std::min(templates.size(), std::size(Cmd::NewFromTemplate)); ++i)
        offers.push_back({templates[i].path, Cmd::NewFromTemplate[i]});
    return offers;
}

} // namespace tlv
