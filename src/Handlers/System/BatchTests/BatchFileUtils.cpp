/*
 * Keeps batch runs from writing over earlier results, and walks through a document's views. The
 * two naming functions work through their reference argument: the caller hands in a variable and
 * goes on with the path found in it. Both probe the disk for numbers from 1 upward and keep no
 * counter, so what lies on disk decides the next name.
 */
#include "BatchFileUtils.h"

#include "BatchTestFramework.h"
#include "Bedrock/Diagnostics/DbgWarn.h"
#include "Bedrock/Files/AutoName.h"
#include "Bedrock/Files/FileUtil.h"
#include "ShellMFC/Views/ManageViewWindows.h"
#include "TalvoDB/Document/ADocument.h"
#include "TalvoDB/Views/DBView.h"

#include <algorithm>

namespace tlv {
namespace {

constexpr int keptResultFolders = 99;

/// The view types, by the number that the view reports, whose windows a walk over all views leaves open.
constexpr int neverClosedViewTypes[] = {7, 12};

bool isNeverClosed(const DBView& view)
{
    return std::ranges::find(neverClosedViewTypes, static_cast<int>(view.getViewType())) !=
           std::end(neverClosedViewTypes);
}

} // namespace

void renameExistingFile(AString& path)
{
    if (!FileUtil::fileExists(path))
        return;
    const AString old = path;
    const FileUtil::PathParts parts = FileUtil::Split(path);
    // With "door.tqf" taken the result is "door(1).tqf", and with that taken too "door(2).tqf".
    // The loop has no upper limit and ends at the first free name.
    for (int number = 1;; ++number) {
        const FilePath candidate =
            FileUtil::unsplit(parts.folder, parts.name + AString::format("(%d)", number), parts.extension);
        if (!FileUtil::fileExists(candidate)) {
            path = candidate.asAString();
            break;
        }
    }
    batchComment(AString::format("Renamed file : %s TO %s in order to prevent overriding existing file", old, path));
}

void rotateResultFolder(AString& out, const AString& name, AString* follow)
{
    const AString base = (AutoName::journalDirectory() / FilePath(name)).asAString();
    out = base + "_last";
    if (FileUtil::dirExists(out)) {
        bool moved = false;
        for (int number = 1; number <= keptResultFolders && !moved; ++number) {
            const AString candidate = AString::format("%s_%04d", base, number);
            if (FileUtil::dirExists(candidate))
                continue;
            // A rename that fails leaves `moved` false, and the next number is tried. `follow` is
            // changed only after a rename that worked, so it never names a folder that was not
            // made.
            moved = FileUtil::rename(out, candidate);
            if (moved && follow && follow->compareNoCase(out) == 0)
                *follow = candidate;
        }
        if (!moved)
            dbgWarn(AString::format("All %d earlier result folders of %s are kept: the results go into %s with the "
                                    "last ones.",
                                    keptResultFolders, name, out));
    }
    FileUtil::createDirectory(out);
}

void openAllViews(ADocument* document)
{
    if (!document)
        return;
    ManageViewWindows& windows = ManageViewWindows::instance();
    const ProxyLink<ADocument> alive(document);
    for (const ElementId id : document->getAllDBViews()) {
        windows.gotoDBView(*document, id);
        // Opening a view comes before this test in each round; once the link is empty, neither
        // `document` nor its remaining ids may be used.
        if (!alive)
            return;
        // Looked up by id after the opening, because the view may be gone by then.
        DBView* view = document->getElement<DBView>(id);
        if (view && !isNeverClosed(*view) && !windows.isThisLastOpenView(view->getDocument(), id))
            windows.closeView(view->getDocument(), id);
    }
}

} // namespace tlv
