// The accelerated mode of views: switching it on and off, its bar, and two developer commands that dump its picture
// and turn a 3D view about the vertical for a measure of its speed.

#include "Bedrock/Diagnostics/DebugModes.h"
#include "Bedrock/Journal/FYI.h"
#include "Bedrock/Journal/JournalPlayer.h"
#include "Bedrock/Journal/ManageJournals.h"
#include "Bedrock/Options/Options.h"
#include "Bedrock/Resources/CommandIds.h"
#include "ShapeKit/Trf.h"
#include "ShellMFC/Canvas/Canvas.h"
#include "ShellMFC/Dialogs/ADialog.h"
#include "ShellMFC/Dialogs/ATaskDialog.h"
#include "ShellMFC/Input/EscapeWatch.h"
#include "ShellMFC/Painting/AccelScenesManager.h"
#include "ShellMFC/Views/CanvasInterface.h"
#include "ShellMFC/Views/CanvasUtil.h"
#include "TalvoDB/Document/ADocument.h"
#include "TalvoDB/Views/DBView.h"
#include "TalvoUI/Commands/ACommandRegistrar.h"
#include "TalvoUI/Editors/DebugUI/AccelJournalRecords.h"

#include <chrono>
#include <numbers>

namespace tlv {
namespace {

using DebugModes::Category;

DebugModes::DebugMode usdPreviewRelease{"USDPreviewRelease", Category::Behaviour,
                                        "Offer the accelerated mode and its benchmark without the preview option."};
DebugModes::DebugMode usdPreviewReleaseInterop{"USDPreviewReleaseInterop", Category::Behaviour,
                                               "The same, for the accelerated mode drawn over the model's own."};
DebugModes::DebugMode usdCreateModelInteropOverlay{"USDCreateModelInteropOverlay", Category::Behaviour,
                                                   "Let the accelerated mode be switched on in model views."};
DebugModes::DebugMode enableUSDPrototypeDraw{"EnableUSDPrototypeDraw", Category::Behaviour,
                                             "Let the benchmark draw through the view's accelerated scene."};
DebugModes::DebugMode usdDirectXForceWarp{"USDDirectXForceWarp", Category::Behaviour,
                                          "Offer the accelerated mode where the graphics hardware is not used."};

// 360 steps of pi / 180, one degree each, make one full turn, so an orbit that is not interrupted
// ends where it began.
constexpr int orbitFrames = 360;
constexpr double orbitStep = std::numbers::pi / 180;
constexpr char previewTermsTopic[] = "HID_PREVIEW_TERMS";
constexpr char acceleratedViewTopic[] = "HID_SWITCH_ACCEL_VIEW";
constexpr char escapeWord[] = "Escape";
constexpr char informationDialog[] = "TaskDialog_Accelerated_Talvo_Graphics_Information";

// Either of the two switches is enough. The mode's toggle and the orbit both use this test to
// decide whether they are enabled.
bool isPreviewReleaseOn()
{
    return usdPreviewRelease.isSet() || usdPreviewReleaseInterop.isSet();
}

AString helpTopicLink(const char* topic)
{
    return AString::format("%s%c%s", ATaskDialogObserver::TaskDialogHelpTopicURL,
                           ATaskDialogObserver::TaskDialogHelpTopicURLDelim, topic);
}

class AcceleratedGraphicsViewToggleHandler final : public ACommandHandler {
    Ns need() const override { return N_Document | N_DBView | N_GView; }
    Ws will() const override { return W_Execute | W_ReturnChecked; }

    RejectedViewRules getRejectedViewRules(const ACommandContext&) const override
    {
        // The user's option or any one of four debug switches offers the mode. The warp switch is
        // not among them: it only lifts the demand for graphics hardware in the next test.
        const bool offered = getOptions()->getAcceleratedGraphicsPreview() || usdPreviewReleaseInterop.isSet() ||
                             usdCreateModelInteropOverlay.isSet() || usdPreviewRelease.isSet() ||
                             enableUSDPrototypeDraw.isSet();
        if (!offered || (!usdDirectXForceWarp.isSet() && !getOptions()->getUseGraphicsHardware()))
            return RejectedViewRules::rejectAllViewTypes();
        // Starts with everything rejected and then opens the four listed types one by one, so a
        // type added to the program later stays rejected until it is listed here. The range test
        // guards setBit.
        RejectedViewRules rules = RejectedViewRules::rejectAllViewTypes();
        for (const ViewType type : {ViewType::ThreeD, ViewType::Section, ViewType::Plan, ViewType::Elevation}) {
            if (RejectedViewRules::viewTypeIsInRange(type))
                rules.setBit(type, true);
        }
        return rules;
    }

    Expected<bool> isEnabled(const ACommandContext&) const override
    {
        // Narrower than the rules for views: the overlay and prototype switches count there but
        // not here. With only one of those set, the view type passes and the command is still
        // disabled.
        return getOptions()->getAcceleratedGraphicsPreview() || isPreviewReleaseOn();
    }

    bool isChecked(const ACommandContext& context) const override
    {
        return context.getADocument() && context.getDBView() && context.getDBView()->isAcceleratedGraphicsModeActive();
    }

    Err execute(const ACommandContext& context) const override
    {
        DBView* view = context.getDBView();
        if (!context.getADocument() || !view)
            return Err::Failure;
        // Switching off asks nothing; the dialog below belongs to switching on alone.
        if (view->isAcceleratedGraphicsModeActive())
            return view->setAcceleratedGraphicsMode(false) ? Err::Success : Err::Failure;
        // The answer is journaled, so that a replay of a refusal leaves the mode off too. A journal that does not
        // hold it switches the mode on without asking.
        if (!FYI::filePlaying() || ADialog::journalHasInputFor(informationDialog)) {
            const NamedArguments links{{"urlpreviewterms", helpTopicLink(previewTermsTopic)},
                                       {"urlacceleratedgraphics", helpTopicLink(acceleratedViewTopic)}};
            // Any answer but Ok leaves the mode off, and the command still reports success,
            // because declining is a valid choice.
            if (ATaskDialog::conditionallyDontShowAgain(informationDialog, links) != ButtonId::Ok)
                return Err::Success;
        }
        return view->setAcceleratedGraphicsMode(true) ? Err::Success : Err::Failure;
    }
};

/// Flips a switch of the user's options, which the check mark shows; `then` follows the change.
class OptionToggle final : public ACommandHandler {
public:
    using Getter = bool (Options::*)() const;
    using Setter = void (Options::*)(bool);

    // The getter and setter must belong to the same option, since execute writes back the opposite
    // of what the getter reads. `then` may be left out, and is tested for null before it is
    // called.
    OptionToggle(Getter get, Setter set, void (*then)() = nullptr) : m_get(get), m_set(set), m_then(then) {}

private:
    Ws will() const override { return W_Execute | W_ReturnChecked; }
    bool isChecked(const ACommandContext&) const override { return (getOptions()->*m_get)(); }

    Err execute(const ACommandContext&) const override
    {
        // The old value is read from the same writable object that receives the new one.
        Options* options = getOptionsForWrite();
        (options->*m_set)(!(options->*m_get)());
        if (m_then)
            m_then();
        return Err::Success;
    }

    Getter m_get;
    Setter m_set;
    void (*m_then)();
};

// Given to the toggle of the bar as its `then`, so that the windows of the graphical views follow
// the option at once.
void refreshAcceleratedBars()
{
    CanvasUtil::applyToGraphicalViews([](CanvasInterface& window, DBView&) {
        window.refreshAcceleratedBar();
        return false;
    });
}

class AccelDumpAcceleratedGraphicsView final : public ACommandHandler {
    Ns need() const override { return N_Document | N_DBView | N_GView; }
    Ws will() const override { return W_Execute; }

    Err execute(const ACommandContext& context) const override
    {
        ADocument* document = context.getADocument();
        DBView* view = context.getDBView();
        // Without a document or a view no scene is looked up, and the null result ends in the same
        // failure as a view that has no scene.
        AccelScene* scene = document && view
                                ? getScenesManagerProvider()->getScenesManager()->getScene(document, view->getId())
                                : nullptr;
        if (!scene)
            return Err::Failure;
        // The record takes its size from the scene, so the scene has to be tested first.
        AccelDumpImage record("", scene->width(), scene->height());
        // A replay gets the image file by asking for it, while a live run goes through the image
        // comparison.
        if (FYI::filePlaying())
            askForDumpImageFile(record);
        else
            runImageComparison(record, false);
        record.dropDirective();
        // Only a replay looks ahead for a threshold record; its value is not used here.
        if (FYI::filePlaying()) {
            ImageComparisonThresholdJournalData threshold;
            threshold.lookAhead();
        }
        return Err::Success;
    }
};

/// How many frames a continuous orbit drew: a replay draws as many.
class ContinuousOrbitFrames final : public JournalDataInt {
public:
    static const JournalDataClass s_class;
    using JournalDataInt::JournalDataInt;
    const JournalDataClass& getJournalDataClass() const override { return s_class; }
};

const JournalDataClass ContinuousOrbitFrames::s_class{journalFactory<ContinuousOrbitFrames>, "ContinuousOrbitFrames",
                                                      "2.200", JournalRole::Data};

/// Whether the journal being played holds the Escape of the orbit next; consumes it.
bool takeJournaledEscape()
{
    JournalPlayer* played = FYI::filePlaying();
    // The entry is peeked at before it is read. A KeyDown of another key therefore stays in the
    // journal for whoever comes next, and only an Escape is consumed. With no journal playing, the
    // result is false.
    const JournalEntry* next = played && played->isAhead("KeyDown") ? played->peek() : nullptr;
    return next && next->at(0).asString() == escapeWord && played->read("KeyDown", [](const JournalEntry&) {});
}

class AccelContinuousOrbit final : public ACommandHandler {
    Ns need() const override { return N_Document | N_DBView | N_GView; }
    Ws will() const override { return W_Execute; }
    RejectedViewRules getRejectedViewRules(const ACommandContext&) const override
    {
        return RejectedViewRules::allowOnly({ViewType::ThreeD});
    }
    Expected<bool> isEnabled(const ACommandContext&) const override { return isPreviewReleaseOn(); }

    Err execute(const ACommandContext& context) const override
    {
        ADocument* document = context.getADocument();
        DBView* view = context.getDBView();
        // The active window must show the very view the command was given, because the frames are
        // repainted on that window's canvas.
        CanvasInterface* window = CanvasInterface::getActiveCanvasInterface();
        if (!document || !view || view->getViewType() != ViewType::ThreeD || !view->getViewer() || !window ||
            window->getDBView() != view)
            return Err::Failure;

        // The scene is looked up only when the prototype switch is set. A null scene is no error
        // here: it makes the loop turn the camera instead.
        AccelScene* scene = enableUSDPrototypeDraw.isSet()
                                ? getScenesManagerProvider()->getScenesManager()->getScene(document, view->getId())
                                : nullptr;
        const bool replaying = FYI::filePlaying() != nullptr;
        ContinuousOrbitFrames recorded;
        // On replay the recorded count replaces the default: an orbit stopped after 90 frames is
        // replayed with 90. peekAhead guards the read, so a journal without the record falls back
        // to 360 frames.
        const int limit = replaying && recorded.peekAhead() && recorded.lookAhead() ? recorded.value() : orbitFrames;

        EscapeWatch escape;
        // Asked once before the clock starts, with the answer dropped, so this first reading
        // cannot stop the orbit.
        escape.isHeld();
        const auto start = std::chrono::steady_clock::now();
        int frames = 0;
        bool stopped = false;
        while (frames < limit) {
            // A replay ignores the keyboard; its length is set by the limit alone, so that it
            // draws as many frames as were recorded.
            if (!replaying && escape.isHeld()) {
                stopped = true;
                break;
            }
            if (scene) {
                scene->advanceFrame();
                scene->drawFrame();
            } else {
                Camera camera = view->getCurrentCamera();
                // Turns about a vertical axis through the target, so the eye keeps its height and
                // its distance. With the target at (10, 0, 0) and the eye at (20, 0, 5), 180
                // frames bring the eye to (0, 0, 5). The eye is transformed as a point and the up
                // direction as a vector, which must not be shifted.
                const Trf turn = Trf::rotation(XYZ::basisZ(), orbitStep, camera.target);
                camera.eye = turn.transformPoint(camera.eye);
                camera.up = turn.transformVector(camera.up);
                // A refused move ends the orbit before the frame is counted. `stopped` stays
                // false, so no Escape is journaled for it.
                if (!view->moveCamera(camera))
                    break;
                window->canvas().repaintNow();
            }
            ++frames;
        }
        // Taken straight after the loop, so that the journal work below does not count as drawing
        // time.
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        // The live run writes the frame count first and the Escape second, and the replay reads
        // them in that order: the count before the loop, the Escape here. Change one side and the
        // other must follow, or the Escape is left over in the journal.
        if (replaying) {
            takeJournaledEscape();
        } else {
            ContinuousOrbitFrames(frames).lookAhead();
            if (stopped)
                ManageJournals::instance().record(JournalEntry("KeyDown").add(JournalValue::word(escapeWord)));
            window->canvas().noteUnreplayedMove();
        }
        // Guards against dividing by a time of zero. As an example, 360 frames in 6 seconds are
        // reported as 60 fps.
        const double fps = seconds > 0 ? frames / seconds : 0;
        FYI::fyiComment(AString::format("Continuous Orbit ran for %lf seconds, draw %d frames, averaging %lf fps",
                                        seconds, frames, fps));
        return Err::Success;
    }
};

const RegisteredHandler<AcceleratedGraphicsViewToggleHandler> acceleratedView{Cmd::AcceleratedGraphicsView};
const RegisteredHandler<AccelDumpAcceleratedGraphicsView> accelDump{Cmd::AccelDumpImage};
const RegisteredHandler<AccelContinuousOrbit> accelOrbit{Cmd::AccelContinuousOrbit};
// The arguments after the command go to OptionToggle's constructor. The bar also needs its windows
// refreshed after the change, while the preview option below passes no follow-up.
const RegisteredHandler<OptionToggle> accelBarToggle{
    Cmd::ShowAcceleratedGraphicsBar, &Options::getShowAcceleratedTalvoGraphicsBar,
    &Options::setShowAcceleratedTalvoGraphicsBar, refreshAcceleratedBars};
const RegisteredHandler<OptionToggle> accelPreviewOption{
    Cmd::AcceleratedGraphicsPreview, &Options::getAcceleratedGraphicsPreview, &Options::setAcceleratedGraphicsPreview};

} // namespace
} // namespace tlv
