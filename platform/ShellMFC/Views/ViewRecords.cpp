/*
 * Writes the journal's lines about view windows and replays them: activating a view, sizing it,
 * setting its camera and checking its camera. Records name their view through recordNaming, and on
 * replay documentNamedBy and viewNamedBy turn those values back into a document and a view, so the
 * two sides must change together. Both camera lines share one layout, which withCamera writes and
 * cameraFrom reads. A line that names nothing open, or holds values out of range, ends in a
 * JournalFormatError.
 */
#include "ViewRecords.h"

#include "Bedrock/Journal/JournalPlayer.h"
#include "ManageViewWindows.h"
#include "ShellMFC/Canvas/Canvas.h"
#include "ShellMFC/Editing/ManageEditing.h"
#include "TalvoDB/Document/ADocument.h"
#include "TalvoDB/Document/TalvoApplication.h"
#include "TalvoDB/Views/DBView.h"
#include "ViewWindow.h"

#include <algorithm>
#include <array>

namespace tlv {
namespace {

// The most pixels that a replayed line may give either side of a view.
constexpr int largestViewSize = 16384;

// Both the writer and the reader walk this table. After a key is renamed here, older journals
// still load, but their vector is passed over without an error, because a missing key keeps the
// camera's present value.
constexpr std::pair<const char*, XYZ Camera::*> cameraVectors[] = {
    {"eye", &Camera::eye}, {"target", &Camera::target}, {"up", &Camera::up}};

/// The open documents of that title, in the order in which they opened. Two files of one name in other folders, or a
/// model and a copy of it, can share a title.
Arr<ADocument*> documentsTitled(const AString& title)
{
    Arr<ADocument*> titled;
    for (ADocument* document : TalvoApplication::get().documents()) {
        if (document->getTitleForDisplay() == title)
            titled.push_back(document);
    }
    return titled;
}

/// Whether another view of the document goes by the same title, as two sheets of one name do once two users who each
/// made one have taken in each other's.
bool sharesItsTitle(const DBView& view)
{
    const ADocument& document = *view.getDocument();
    const AString title = view.getTitle();
    return std::ranges::any_of(document.getAllDBViews(), [&](ElementId id) {
        return id != view.getId() && document.getElement<DBView>(id)->getTitle() == title;
    });
}

// Adds only what is needed to find the view again: the id if its title is shared, the document if
// it is not the active one, and the copy if several open documents have that title.
JournalEntry recordNaming(const char* name, const DBView& view)
{
    JournalEntry entry(name);
    entry.add(view.getTitle());
    if (sharesItsTitle(view))
        entry.add("id", view.getId().value());
    ADocument* document = view.getDocument();
    // A line without a document stands for the active one, which is how documentNamedBy reads it.
    if (document == ManageEditing::instance().getActiveDocument())
        return entry;
    const AString title = document->getTitleForDisplay();
    entry.add("document", title);
    // Counted from 1 in the order of opening: the second of two documents with one title gets
    // copy=2, and documentNamedBy takes the 1 off again. A replay has to open them in the same
    // order to reach the same one.
    if (const Arr<ADocument*> titled = documentsTitled(title); titled.size() > 1)
        entry.add("copy", int(std::ranges::find(titled, document) - titled.begin()) + 1);
    return entry;
}

ADocument& documentNamedBy(const JournalEntry& entry)
{
    const JournalValue* title = entry.find("document");
    if (ADocument* active = ManageEditing::instance().getActiveDocument(); active && !title)
        return *active;
    // With neither a title nor an active document, the document that was opened first is taken.
    if (!title) {
        if (const Arr<ADocument*> open = TalvoApplication::get().documents(); !open.empty())
            return *open.front();
        throw JournalFormatError("No document is open.");
    }
    const Arr<ADocument*> titled = documentsTitled(title->asString());
    const int copy = entry.get("copy", 1).asInt();
    // A title that nobody has gives an empty list, so even the default copy of 1 is out of range
    // and ends in this error.
    if (copy < 1 || copy > int(titled.size()))
        throw JournalFormatError(AString::format("The document \"%s\" is not open.", title->asString()));
    return *titled[std::size_t(copy - 1)];
}

/// Recorded lines give the title, and the id where another view has that title too; one written by hand may give just
/// the name. A title is looked for first: one view's name can be another's title, as a plan named "Level 1" beside a
/// view of a kind that shows its name alone.
DBView& viewNamedBy(const JournalEntry& entry)
{
    ADocument& document = documentNamedBy(entry);
    const AString wanted = entry.at(0).asString();
    // The id must belong to a view that still goes by the recorded title or name. In a model where
    // that id belongs to some other view, the replay stops instead of acting on the wrong one.
    if (const JournalValue* id = entry.find("id")) {
        DBView* view = document.getElement<DBView>(ElementId(id->asInt64()));
        if (!view || (view->getTitle() != wanted && view->getName() != wanted))
            throw JournalFormatError(AString::format("There is no view \"%s\" of id %s.", wanted, id->asString()));
        return *view;
    }
    using Naming = AString (DBView::*)() const;
    // The outer loop runs over the kinds of naming, so all titles are tried before any name. Among
    // several matches the first in the document's order wins.
    for (const Naming naming : std::array<Naming, 2>{&DBView::getTitle, &DBView::getName}) {
        for (const ElementId id : document.getAllDBViews()) {
            DBView& view = *document.getElement<DBView>(id);
            if ((view.*naming)() == wanted)
                return view;
        }
    }
    throw JournalFormatError(AString::format("There is no view \"%s\".", wanted));
}

ViewWindow& windowNamedBy(const JournalEntry& entry)
{
    const DBView& view = viewNamedBy(entry);
    CanvasInterface* window = ManageViewWindows::instance().find(view.getDocument(), view.getId());
    if (!window)
        throw JournalFormatError(AString::format("The view \"%s\" is not open.", view.getTitle()));
    // The cast is unchecked and relies on the window manager handing out nothing but ViewWindow
    // objects.
    return static_cast<ViewWindow&>(*window);
}

void playActivateView(const JournalEntry& entry)
{
    ManageViewWindows::instance().openViewForUser(viewNamedBy(entry));
}

void playViewSize(const JournalEntry& entry)
{
    const int width = entry.at(1).asInt();
    const int height = entry.at(2).asInt();
    // Both sides may run from 1 to 16384. A size of 0 by 600 or 16385 by 600 is refused before the
    // window is even looked up.
    if (std::min(width, height) < 1 || std::max(width, height) > largestViewSize)
        throw JournalFormatError(AString::format("A view cannot be %d by %d pixels.", width, height));

    // The size is fixed, so later changes of the page move the canvas but no longer resize it.
    windowNamedBy(entry).fixSize(width, height);
}

// Joins the numbers with commas into a single value, which readCoordinates splits again.
JournalValue coordinates(const Arr<double>& numbers)
{
    Arr<AString> texts;
    for (const double number : numbers)
        texts.push_back(AString::number(number));
    return JournalValue::word(AString::join(texts, ","));
}

/// Reads `key=a,b,c` into `targets`, which keep their values when the key is left out.
void readCoordinates(const JournalEntry& entry, const char* key, const Arr<double*>& targets)
{
    const JournalValue* value = entry.find(key);
    if (!value)
        return;
    const Arr<AString> texts = value->asString().split(u',');
    // The count is checked before anything is written: a center of 1,2,3 has three numbers for two
    // targets and leaves both as they were.
    if (texts.size() != targets.size())
        throw JournalFormatError(AString::format("%s needs %d numbers.", key, targets.size()));
    for (std::size_t index = 0; index < texts.size(); ++index)
        *targets[index] = JournalValue(texts[index]).asDouble();
}

/// `camera` with whatever the record says of it.
Camera cameraFrom(const JournalEntry& entry, Camera camera)
{
    // The camera is a copy, so an error half way through does not touch the one on the canvas.
    for (const auto& [key, member] : cameraVectors)
        readCoordinates(entry, key, {&(camera.*member).x, &(camera.*member).y, &(camera.*member).z});
    readCoordinates(entry, "center", {&camera.windowCenter.u, &camera.windowCenter.v});
    readCoordinates(entry, "height", {&camera.windowHeight});
    camera.perspective = entry.get("perspective", camera.perspective).asBool();
    return camera;
}

JournalEntry withCamera(JournalEntry entry, const Camera& camera)
{
    // Writes all that cameraFrom can read, so a recorded line does not lean on the camera that the
    // replay has at that point.
    for (const auto& [key, member] : cameraVectors)
        entry.add(key, coordinates({(camera.*member).x, (camera.*member).y, (camera.*member).z}));
    entry.add("center", coordinates({camera.windowCenter.u, camera.windowCenter.v}));
    return entry.add("height", camera.windowHeight).add("perspective", camera.perspective);
}

bool areAlike(const Camera& a, const Camera& b)
{
    constexpr double tolerance = 1e-6;
    // Lengths are compared relative to the scale of the view: a distance of 50 and a height of 20
    // allow a difference of 0.00005. The scale comes from the first camera alone, which in a check
    // is the actual one. The up vector gets the bare tolerance.
    const double slack = tolerance * std::max(a.distance(), a.windowHeight);
    return a.perspective == b.perspective && vecAlmostEqual(a.up, b.up, tolerance) &&
           vecAlmostEqual(a.eye, b.eye, slack) && vecAlmostEqual(a.target, b.target, slack) &&
           (a.windowCenter - b.windowCenter).length() <= slack && std::abs(a.windowHeight - b.windowHeight) <= slack;
}

void playCamera(const JournalEntry& entry)
{
    Canvas& canvas = windowNamedBy(entry).canvas();
    const Camera camera = cameraFrom(entry, canvas.camera());
    // Compared exactly, unlike in areAlike. A line that changes nothing must not leave an extra
    // step among the previous views.
    if (camera == canvas.camera())
        return;
    // The user could go back from the move that this stands for.
    canvas.pushPrevView();
    if (!canvas.setCamera(camera))
        throw JournalFormatError("The view does not allow this camera.");
}

void playCameraCheck(const JournalEntry& entry)
{
    const Camera& actual = windowNamedBy(entry).canvas().camera();
    // Keys that the line leaves out are filled from the actual camera and so cannot differ; a line
    // written by hand may check the height alone. The error shows the actual camera in the form of
    // a Camera line.
    if (!areAlike(actual, cameraFrom(entry, actual)))
        throw JournalFormatError("The view has another camera: " +
                                 AString(withCamera(JournalEntry("Camera"), actual).toLine()));
}

// These names have to match the ones that the record functions below pass to recordNaming.
const JournalAction viewActions[] = {{"ActivateView", playActivateView},
                                     {"ViewSize", playViewSize},
                                     {"Camera", playCamera},
                                     {"CheckCamera", playCameraCheck}};

} // namespace

JournalEntry activateViewRecord(const DBView& view)
{
    return recordNaming("ActivateView", view);
}

JournalEntry viewSizeRecord(const DBView& view, int width, int height)
{
    // The title is value 0, which makes the width value 1 and the height value 2 for playViewSize.
    return recordNaming("ViewSize", view).add(width).add(height);
}

JournalEntry cameraRecord(const DBView& view, const Camera& camera)
{
    return withCamera(recordNaming("Camera", view), camera);
}

JournalEntry cameraCheckRecord(const DBView& view, const Camera& camera)
{
    return withCamera(recordNaming("CheckCamera", view), camera);
}

} // namespace tlv
