#include "ViewRecords.h"

#include "Bedrock/Journal/JournalPlayer.h"
#include "ManageViewWindows.h"
#include "ShellMFC/Editing/ManageEditing.h"
#include "TalvoDB/Document/ADocument.h"
#include "TalvoDB/Document/TalvoApplication.h"
#include "TalvoDB/Views/DBView.h"
#include "ViewWindow.h"

namespace tlv {
namespace {

constexpr int largestViewSize = 16384;

JournalEntry recordNaming(const char* name, const DBView& view)
{
    JournalEntry entry(name);
    entry.add(view.getTitle());
    if (view.getDocument() != ManageEditing::instance().getActiveDocument())
        entry.add("document", view.getDocument()->getTitleForDisplay());
    return entry;
}

ADocument& documentNamedBy(const JournalEntry& entry)
{
    const JournalValue* title = entry.find("document");
    if (ADocument* active = ManageEditing::instance().getActiveDocument(); active && !title)
        return *active;
    for (ADocument* document : TalvoApplication::get().documents()) {
        if (!title || document->getTitleForDisplay() == title->asString())
            return *document;
    }
    throw JournalFormatError(title ? AString::format("The document \"%s\" is not open.", title->asString())
                                   : AString("No document is open."));
}

/// Recorded lines give the title; one written by hand may give just the name.
DBView& viewNamedBy(const JournalEntry& entry)
{
    ADocument& document = documentNamedBy(entry);
    const AString wanted = entry.at(0).asString();
    for (const ElementId id : document.getAllDBViews()) {
        DBView& view = *document.getElement<DBView>(id);
        if (view.getTitle() == wanted || view.getName() == wanted)
            return view;
    }
    throw JournalFormatError(AString::format("There is no view \"%s\".", wanted));
}

void playActivateView(const JournalEntry& entry)
{
    ManageViewWindows::instance().openViewForUser(viewNamedBy(entry));
}

void playViewSize(const JournalEntry& entry)
{
    const DBView& view = viewNamedBy(entry);
    const int width = entry.at(1).asInt();
    const int height = entry.at(2).asInt();
    if (std::min(width, height) < 1 || std::max(width, height) > largestViewSize)
        throw JournalFormatError(AString::format("A view cannot be %d by %d pixels.", width, height));

    CanvasInterface* window = ManageViewWindows::instance().find(view.getDocument(), view.getId());
    if (!window)
        throw JournalFormatError(AString::format("The view \"%s\" is not open.", view.getTitle()));
    static_cast<ViewWindow*>(window)->fixSize(width, height);
}

const JournalAction viewActions[] = {{"ActivateView", playActivateView}, {"ViewSize", playViewSize}};

} // namespace

JournalEntry activateViewRecord(const DBView& view)
{
    return recordNaming("ActivateView", view);
}

JournalEntry viewSizeRecord(const DBView& view, int width, int height)
{
    return recordNaming("ViewSize", view).add(width).add(height);
}

} // namespace tlv
