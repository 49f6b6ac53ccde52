/*
 * Journals the camera and the draw counters of the active view while a debug switch is on, and
 * checks them in a replay. The frame observer writes the records. When played, a camera record
 * moves the view, and a counter record is compared with a fresh count of the full frame or, if
 * there is none, paired through the two queues of the shared Pairing state.
 * overallJournalRunCompare then checks the totals and resets that state. For images, a record
 * names a reference file and a size, and runImageComparison renders the view and hands both to the
 * comparison.
 */
#include "AccelJournalRecords.h"

#include "Bedrock/Diagnostics/DebugModes.h"
#include "Bedrock/Events/MainThreadQueue.h"
#include "Bedrock/Files/AutoName.h"
#include "Bedrock/Journal/FYI.h"
#include "Bedrock/Journal/JournalPlayer.h"
#include "DrawKernel/View/CameraMoves.h"
#include "ShellMFC/Application/ManageCommandLine.h"
#include "ShellMFC/Dialogs/AFileDialog.h"
#include "ShellMFC/Editing/ManageEditing.h"
#include "ShellMFC/Painting/AccelScenesManager.h"
#include "ShellMFC/Painting/DrawAnalytics.h"
#include "ShellMFC/Painting/ImageComparisonUtils.h"
#include "TalvoDB/Document/ADocument.h"
#include "TalvoDB/Views/DBView.h"

#include <charconv>
#include <deque>
#include <thread>
#include <utility>

namespace tlv {
namespace {

constexpr char matrixEntryKey[] = "MatrixEntry";
constexpr char countKey[] = "NumData";

DebugModes::DebugMode journalAccelGraphics("JournalAccelGraphics", DebugModes::Category::Testing,
                                           "Journal the camera and the draw counters of each frame of the active view");

/// The records of one replay that wait for their partner.
struct Pairing {
    // At most one of the two queues holds anything: a record is queued only when the other side
    // has none waiting, and is otherwise compared at once.
    std::deque<AccelJournalDrawAnalytics> newRecords;
    std::deque<AccelJournalDrawAnalytics> oldRecords;
    unsigned newCount = 0;
    unsigned oldCount = 0;
    bool playedAny = false;
    bool skipFirstDump = true;
};

Pairing& pairing()
{
    static Pairing instance;
    return instance;
}

// Taken during static initialisation, on the thread that loads the program; dump compares the
// calling thread with it.
const std::thread::id mainThread = std::this_thread::get_id();

AccelJournalDrawAnalytics recordOf(const DrawCounts& counts)
{
    AccelJournalDrawAnalytics record;
    record.setData("Batches", counts.batches);
    record.setData("Tris", counts.tris);
    record.setData("Lines", counts.lines);
    record.setData("Points", counts.points);
    record.setData("Glyphs", counts.glyphs);
    // The developers' switches show in the records only while they change the drawing.
    for (const auto& [name, value] :
         {std::pair{"HiddenChunks", counts.hiddenChunks}, std::pair{"TinyMembers", counts.tinyMembers},
          std::pair{"ThinHighlights", counts.thinHighlights}}) {
        // A switch at zero leaves no entry at all. As compare passes over names that only one
        // record has, a journal made with HiddenChunks at 3 raises no error for that name when
        // replayed with it at 0.
        if (value != 0)
            record.setData(name, value);
    }
    return record;
}

/// The painter tells of the active view's frames while the switch is on.
const bool observingFrames = [] {
    // The constant exists only so that this call runs at static initialisation. The callbacks ask
    // the switch at each frame, so turning it on or off needs no new registration.
    DrawAnalytics::setFrameObserver({
        .cameraChanged =
            [](const Camera& camera) {
                if (journalAccelGraphics.isSet())
                    AccelCameraMatrixJournalData(cameraMatrixOf(camera)).dropDirective();
            },
        .framePainted =
            [](const DrawCounts& counts) {
                // What a frame draws depends on what was drawn before and on when the window was exposed; what the
                // whole view draws afresh at this point of the run does not.
                if (!journalAccelGraphics.isSet() || counts.batches == 0 || FYI::filePlaying())
                    return;
                // Posted, so that the full count runs from the main thread's queue and not inside
                // the painter's callback. Replays were turned away above because executeDirective
                // takes its own count there, and newCount would otherwise rise twice for one
                // record.
                getMainThreadInfo().post([] {
                    if (const std::optional<DrawCounts> full = DrawAnalytics::countFullFrame())
                        recordOf(*full).dump();
                });
            },
    });
    return true;
}();

} // namespace

const JournalDataClass AccelCameraMatrixJournalData::s_class{journalFactory<AccelCameraMatrixJournalData>,
                                                             "AccelCameraMatrix", "0.0", JournalRole::Directive};

void AccelCameraMatrixJournalData::serialize(JournalEntry& entry)
{
    // All entries share one key, so only their order tells them apart. The same loop reads and
    // writes.
    for (double& value : m_entries)
        entry.field(matrixEntryKey, value);
}

void AccelCameraMatrixJournalData::executeDirective()
{
    // Without an active document or view the record is passed over silently; only an unusable
    // camera is reported.
    ADocument* document = ManageEditing::instance().getActiveDocument();
    DBView* view = document ? document->getElement<DBView>(document->getActiveViewId()) : nullptr;
    if (!view)
        return;
    // A damaged record may name no camera that a view can have.
    const Camera camera = cameraWithMatrix(view->getCurrentCamera(), m_entries);
    if (!isUsable(camera)) {
        FYI::reportError("The camera of the journal cannot be shown: its matrix places it out of reach.");
        return;
    }
    view->moveCamera(camera);
}

const JournalDataClass AccelJournalDrawAnalytics::s_class{journalFactory<AccelJournalDrawAnalytics>,
                                                          "AccelDrawAnalytics", "0.0", JournalRole::Directive};

// The map has a single owner, so a copy clones it. A null map stays null, which means that no
// counter was ever set.
AccelJournalDrawAnalytics::AccelJournalDrawAnalytics(const AccelJournalDrawAnalytics& other)
    : JournalData(other),
      m_counters(other.m_counters ? std::make_unique<Map<AString, int, LessNoCase>>(*other.m_counters) : nullptr)
{
}

AccelJournalDrawAnalytics& AccelJournalDrawAnalytics::operator=(const AccelJournalDrawAnalytics& other)
{
    if (this != &other)
        m_counters = other.m_counters ? std::make_unique<Map<AString, int, LessNoCase>>(*other.m_counters) : nullptr;
    return *this;
}

void AccelJournalDrawAnalytics::setData(const AString& name, int value)
{
    if (!m_counters)
        m_counters = std::make_unique<Map<AString, int, LessNoCase>>();
    (*m_counters)[name] = value;
}

void AccelJournalDrawAnalytics::serialize(JournalEntry& entry)
{
    // Each counter becomes an attribute whose value repeats its name: Batches at 12 is written
    // under the key "Batches" as "Batches: 12".
    if (entry.isWriting()) {
        int count = m_counters ? static_cast<int>(m_counters->size()) : 0;
        entry.field(countKey, count);
        if (m_counters) {
            for (const auto& [name, value] : *m_counters)
                entry.add(name.utf8(), AString::format("%s: %d", name, value));
        }
        return;
    }
    // Reading starts from nothing, so that a reused record keeps no counter from before.
    m_counters.reset();
    int count = 0;
    entry.field(countKey, count);
    // The count only decides whether to read on; it is not compared with the number of attributes
    // found.
    if (count <= 0)
        return;
    // The name is taken from the attribute's value, not from its key. An attribute that does not
    // parse is skipped and the others still count.
    for (const JournalEntry::Attribute& attribute : entry.attributes()) {
        if (attribute.key.empty() || attribute.key == countKey)
            continue;
        const std::string text = attribute.value.asString().utf8();
        // The last colon separates, so a name may contain colons itself: in "A:B: 7" the colon
        // found is at 3 and the number starts at 5.
        const std::size_t colon = text.rfind(':');
        // Keeps the start of the number within the text. "Tris:" has its colon at 4 and a size of
        // 5, so 6 > 5 skips it; "Tris: " gets through and then fails in from_chars, which finds no
        // digits.
        if (colon == std::string::npos || colon + 2 > text.size())
            continue;
        int value = 0;
        const char* const end = text.data() + text.size();
        const auto [past, error] = std::from_chars(text.data() + colon + 2, end, value);
        // The whole rest must be a number that fits an int, so "Tris: 12x" and an overflowing
        // value are both dropped.
        if (error == std::errc() && past == end)
            setData(AString(text.substr(0, colon)), value);
    }
}

void AccelJournalDrawAnalytics::dump() const
{
    Pairing& state = pairing();
    if (std::exchange(state.skipFirstDump, false))
        return;
    if (std::this_thread::get_id() != mainThread) {
        // The queue gets a copy, since this record may be gone when the task runs. Pairing's
        // queues and counts are thus changed on the main thread.
        getMainThreadInfo().post([copy = *this] { copy.dumpImpl(); });
        return;
    }
    dumpImpl();
}

void AccelJournalDrawAnalytics::dumpImpl() const
{
    // The record is journaled whether or not a replay runs; the pairing below is for replays only.
    const_cast<AccelJournalDrawAnalytics*>(this)->dropDirective();
    if (!FYI::filePlaying())
        return;
    Pairing& state = pairing();
    // Counted before the limit is looked at: with ten waiting, an eleventh record is not kept, yet
    // newCount becomes 11, so the totals still cover it.
    ++state.newCount;
    if (state.oldRecords.empty()) {
        if (state.newRecords.size() < mostWaiting)
            state.newRecords.push_back(*this);
        return;
    }
    // Moved out before pop_front, which destroys the element that front refers to.
    const AccelJournalDrawAnalytics old = std::move(state.oldRecords.front());
    state.oldRecords.pop_front();
    compare(old);
}

void AccelJournalDrawAnalytics::executeDirective()
{
    // A hidden replay paints nothing, so it has nothing to compare.
    if (ManageCommandLine::instance().runningHidden())
        return;
    Pairing& state = pairing();
    ++state.oldCount;
    state.playedAny = true;
    // With a fresh count at hand the comparison is immediate and the queues stay untouched.
    // newCount is raised here because this path does not go through dump, so both totals rise by
    // one.
    if (const std::optional<DrawCounts> full = DrawAnalytics::countFullFrame()) {
        ++state.newCount;
        recordOf(*full).compare(*this);
        return;
    }
    // No fresh count: the played record takes the oldest waiting new one, or waits itself for
    // dumpImpl to fetch it.
    if (state.newRecords.empty()) {
        if (state.oldRecords.size() < mostWaiting)
            state.oldRecords.push_back(*this);
        return;
    }
    const AccelJournalDrawAnalytics fresh = std::move(state.newRecords.front());
    state.newRecords.pop_front();
    fresh.compare(*this);
}

void AccelJournalDrawAnalytics::compare(const AccelJournalDrawAnalytics& old) const
{
    if (!m_counters || !old.m_counters)
        return;
    // Only names present in both records are compared. Tris at 120 against 100 is reported; a name
    // found in just one of them is not.
    for (const auto& [name, value] : *m_counters) {
        const auto found = old.m_counters->find(name);
        if (found != old.m_counters->end() && found->second != value)
            FYI::reportError(AString::format("Draw analytics did not match: %s, new value: %d, old value: %d\n", name,
                                             value, found->second),
                             JournalErrorSeverity::Error);
    }
}

void AccelJournalDrawAnalytics::overallJournalRunCompare()
{
    Pairing& state = pairing();
    // Without a played record there is nothing to hold the new draws against: five draws and no
    // record report nothing, while five draws against four records do.
    if (state.playedAny && state.newCount != state.oldCount)
        FYI::reportError(AString::format("Draw analytics did not match number of draw operations: new value: %d, "
                                         "old value: %d\n",
                                         state.newCount, state.oldCount),
                         JournalErrorSeverity::Error);
    // Everything but skipFirstDump is reset, so a second replay in the same process does not lose
    // its first dump.
    state.playedAny = false;
    state.newRecords.clear();
    state.oldRecords.clear();
    state.newCount = state.oldCount = 0;
}

namespace {

constexpr char imagePathKey[] = "ImgPath";
constexpr char imageWidthKey[] = "ImgWidth";
constexpr char imageHeightKey[] = "ImgHeight";
constexpr char toleranceKey[] = "Tolerance";
constexpr char fractionKey[] = "Fraction";
constexpr char pngFilter[] = "PNG Files (*.png)|*.png||";
constexpr char pngExtension[] = "png";

/// Reference images lie beside the journal: the one being played, else the one being recorded.
FilePath referenceFolder()
{
    // The folder is what precedes the last slash: "runs/a.txt" gives "runs", and a bare "a.txt"
    // gives ".".
    if (const JournalPlayer* played = FYI::filePlaying()) {
        const std::string path = played->path().utf8();
        const std::size_t slash = path.rfind('/');
        return FilePath(slash == std::string::npos ? std::string(".") : path.substr(0, slash));
    }
    return AutoName::journalDirectory();
}

AString relativeToReferences(const AString& path)
{
    // The slash is part of the prefix, so that the folder "/j" matches "/j/a.png", giving "a.png",
    // but not "/j2/a.png". A path outside the folder is kept as it is.
    const std::string folder = referenceFolder().native() + "/";
    const std::string full = path.utf8();
    return full.starts_with(folder) ? AString(full.substr(folder.size())) : path;
}

// The inverse of relativeToReferences: absolute paths pass through and relative ones are put under
// the reference folder.
AString underReferences(const AString& path)
{
    const FilePath file(path);
    return file.isAbsolute() ? path : (referenceFolder() / file).asAString();
}

bool isCapturableSize(int width, int height)
{
    const auto fits = [](int side) { return side > 0 && side <= ImageComparisonUtils::largestSide; };
    return fits(width) && fits(height);
}

} // namespace

const JournalDataClass AccelDumpImage::s_class{journalFactory<AccelDumpImage>, "AccelDumpImage", "0.0",
                                               JournalRole::Directive};

void AccelDumpImage::serialize(JournalEntry& entry)
{
    entry.field(imagePathKey, m_path);
    entry.field(imageWidthKey, m_width);
    entry.field(imageHeightKey, m_height);
}

void AccelDumpImage::executeDirective()
{
    AccelDumpImage played = *this;
    runImageComparison(played, true);
}

// Data and not a directive: it does nothing when played by itself, and runImageComparison reads it
// ahead of its turn.
const JournalDataClass ImageComparisonThresholdJournalData::s_class{journalFactory<ImageComparisonThresholdJournalData>,
                                                                    "ImageComparisonThresholdJournalData", "0.0",
                                                                    JournalRole::Data};

void ImageComparisonThresholdJournalData::serialize(JournalEntry& entry)
{
    entry.field(toleranceKey, m_tolerance);
    entry.field(fractionKey, m_fraction);
}

bool askForDumpImageFile(AccelDumpImage& record)
{
    const ADocument* document = ManageEditing::instance().getActiveDocument();
    const AString name = document ? document->getTitleNoExtension() : AString();
    AFileDialog dialog(AFileDialog::Mode::Save, pngFilter, pngExtension,
                       (referenceFolder() / FilePath(name)).asAString());
    // On cancel the record keeps its path, and runImageComparison ends without an error.
    if (dialog.doModal() != ButtonId::Ok)
        return false;
    record.setPath(relativeToReferences(dialog.getPathName()));
    return true;
}

void runImageComparison(AccelDumpImage& record, bool fromDirective)
{
    const ADocument* document = ManageEditing::instance().getActiveDocument();
    const ElementId view = ManageEditing::instance().getActiveDBViewId();
    if (!document || !view.isValid()) {
        FYI::reportError("Unexpected error in image comparison procedure.\n");
        return;
    }
    if (!fromDirective && !askForDumpImageFile(record))
        return;

    // The size is checked before anything is rendered. A record whose size was never set has -1 by
    // -1 and ends in the same null image, and the same report, as a failed rendering.
    const ARasterImage image =
        isCapturableSize(record.width(), record.height())
            ? getScenesManagerProvider()->getScenesManager()->render(document, view, record.width(), record.height())
            : ARasterImage();
    if (image.isNull()) {
        FYI::reportError("Could not produce the new image for the image comparison procedure.\n");
        return;
    }
    // Unless a replay is running and peekAhead finds a threshold record, the defaults hold:
    // tolerance 0 and fraction 0.0.
    ImageComparisonThresholdJournalData threshold;
    if (FYI::filePlaying() && threshold.peekAhead())
        threshold.lookAhead();
    ImageComparisonUtils::performImageComparison(underReferences(record.path()), image, threshold.tolerance(),
                                                 threshold.fraction(), true);
}

} // namespace tlv
