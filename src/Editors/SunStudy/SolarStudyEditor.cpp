/*
 * Drives the interactive sun study tool: it steps or loops through frames, switches the kind of
 * study, and serves the tool's sliders and texts as parameters. Commands, keys and parameter
 * changes go to the simulator, then refresh the views and raise change events for the palette. A
 * loop runs on a timer and shows its frames without a transaction; stopSimulation writes the last
 * one to the document. In a journal replay no timer runs, and the recorded frames reach the editor
 * through a shared static pointer. A loop and a play exclude each other, so one is ended before
 * the other starts.
 */
#include "SolarStudyEditor.h"

#include "Bedrock/Diagnostics/DbgWarn.h"
#include "Bedrock/Journal/FYI.h"
#include "Bedrock/Journal/JournalData.h"
#include "Bedrock/Journal/ManageJournals.h"
#include "Bedrock/Options/Options.h"
#include "Bedrock/Resources/CommandIds.h"
#include "Bedrock/Resources/SunCommandIds.h"
#include "ShellMFC/Animation/AnimationClock.h"
#include "ShellMFC/Application/MFCMainFrameAccess.h"
#include "ShellMFC/Editing/ActionUI.h"
#include "ShellMFC/Editing/MouseEvent.h"
#include "ShellMFC/Views/CanvasInterface.h"
#include "TalvoDB/Document/ADocument.h"
#include "TalvoDB/Parameters/IParameters.h"
#include "TalvoDB/Parameters/ParamDef.h"
#include "TalvoDB/Parameters/ParameterValue.h"
#include "TalvoDB/Transactions/Regeneration.h"
#include "TalvoDB/Views/DBView.h"
#include "TalvoUI/BindingFramework/ParametersProvider.h"
#include "TalvoUI/ModScope/ModScope.h"
#include "TalvoUI/ModScope/ModScopeUtil.h"

#include <algorithm>
#include <cmath>

namespace tlv {
namespace {

constexpr ResourceId simulationUndoName{"String_Talvo_SolarStudySimulation", 9699};
constexpr ResourceId pausedText{"String_Talvo_SolarStudySimulationPaused", 9697};
constexpr ResourceId frameInfo{"String_Talvo_AniExpFrameInfo", 6865};
constexpr ResourceId timeInfo{"String_Talvo_AniExpTimeInfo", 6866};
constexpr char speedSection[] = "Graphics";
constexpr char speedKey[] = "SolarStudyAnimationSpeed";
/// A frame this close to another is the same.
constexpr double frameTolerance = 1e-9;

// Set only while a loop runs in a journal replay, and read by the frame directive, which has no
// editor at hand. As a function-local static it is initialised on first use, whatever the order in
// which globals are built.
SolarStudyEditor*& playbackPointer()
{
    static SolarStudyEditor* editor = nullptr;
    return editor;
}

bool inRegressionOrPlayback()
{
    return FYI::filePlaying() != nullptr;
}

// onAnimationTimer records the frame it has shown with this directive, and a replay runs the
// function here to show that frame again. A replayed loop thus repeats the recorded frames and
// does not depend on the clock.
const JournalDirective<double> frameDirective{"SolarStudyActiveFrame", "2.172", [](double frame) {
                                                  SolarStudyEditor* editor = playbackPointer();
                                                  // A frame with no animation running is a journal at fault.
                                                  if (!editor) {
                                                      FYI::reportError("The static pointer to the editor is NULL");
                                                      return;
                                                  }
                                                  const ManageJournals::Mute mute;
                                                  editor->setActiveFrame(frame);
                                              }};

/// The parameters of the tool, in the order in which the palette lists them.
namespace SolarParam {
// The ids fall by one from row to row, and the code computes with them. From typeStill and from
// presetStill on, the four kinds follow in the order still, single day, multi-day, lighting, so
// typeStill - id gives the kind: -1005351 - (-1005353) is 2, multi-day. The text of a slider has
// the id one below the slider's. Inserting or reordering ids breaks both rules.
constexpr std::int64_t type = -1005350;
constexpr std::int64_t typeStill = -1005351;
constexpr std::int64_t typeLighting = -1005354;
constexpr std::int64_t speed = -1005355;
constexpr std::int64_t speedText = -1005356;
constexpr std::int64_t sunlight = -1005357;
constexpr std::int64_t sunlightText = -1005358;
constexpr std::int64_t shadows = -1005359;
constexpr std::int64_t shadowsText = -1005360;
constexpr std::int64_t presetStill = -1005361;
constexpr std::int64_t presetLighting = -1005364;
constexpr std::int64_t stillDate = -1005365;
constexpr std::int64_t stillDateText = -1005366;
constexpr std::int64_t stillTime = -1005367;
constexpr std::int64_t stillTimeText = -1005368;
constexpr std::int64_t singleDayFrame = -1005369;
constexpr std::int64_t singleDayFrameText = -1005370;
constexpr std::int64_t singleDayDateTime = -1005371;
constexpr std::int64_t multiDayFrame = -1005372;
constexpr std::int64_t multiDayFrameText = -1005373;
constexpr std::int64_t multiDayDateTime = -1005374;
constexpr std::int64_t azimuth = -1005375;
constexpr std::int64_t azimuthText = -1005376;
constexpr std::int64_t altitude = -1005377;
constexpr std::int64_t altitudeText = -1005378;
constexpr std::int64_t first = type;
constexpr std::int64_t last = altitudeText;
} // namespace SolarParam

/// Whether the palette shows a parameter. The kind's switches and the sliders' numbers are the tool bar's; the
/// palette shows each slider's value as the text that stands beside it.
enum class SolarParamShown : bool { No, Yes };

// One row drives a parameter's definition, its listing and its undo grouping. The storage type has
// to match what getParameterValueImpl returns for the id, such as a double for speed and an
// integer for speedText.
struct SolarParamRow {
    std::int64_t id;
    const char* name;
    StorageType storage;
    bool slider; ///< Its changes, one after another, are one undo step.
    SolarParamShown shown;
};

// Speed is not marked as a slider for undo: it is a member of the editor, saved in the profile and
// not in the document, so a change to it leaves nothing to undo.
constexpr SolarParamRow solarParams[] = {
    {-1005350, "Param_SolarStudyType", StorageType::Integer, false, SolarParamShown::Yes},
    {-1005351, "Param_SolarStudyTypeStill", StorageType::Integer, false, SolarParamShown::No},
    {-1005352, "Param_SolarStudyTypeSingleDay", StorageType::Integer, false, SolarParamShown::No},
    {-1005353, "Param_SolarStudyTypeMultiDay", StorageType::Integer, false, SolarParamShown::No},
    {-1005354, "Param_SolarStudyTypeLighting", StorageType::Integer, false, SolarParamShown::No},
    {-1005355, "Param_SolarStudySpeed", StorageType::Double, false, SolarParamShown::No},
    {-1005356, "Param_SolarStudySpeedText", StorageType::Integer, false, SolarParamShown::Yes},
    {-1005357, "Param_SolarStudySunlight", StorageType::Double, true, SolarParamShown::No},
    {-1005358, "Param_SolarStudySunlightText", StorageType::Integer, false, SolarParamShown::Yes},
    {-1005359, "Param_SolarStudyShadows", StorageType::Double, true, SolarParamShown::No},
    {-1005360, "Param_SolarStudyShadowsText", StorageType::Integer, false, SolarParamShown::Yes},
    {-1005361, "Param_SolarStudyPresetStill", StorageType::ElementId, false, SolarParamShown::Yes},
    {-1005362, "Param_SolarStudyPresetSingleDay", StorageType::ElementId, false, SolarParamShown::Yes},
    {-1005363, "Param_SolarStudyPresetMultiDay", StorageType::ElementId, false, SolarParamShown::Yes},
    {-1005364, "Param_SolarStudyPresetLighting", StorageType::ElementId, false, SolarParamShown::Yes},
    {-1005365, "Param_SolarStudyStillDate", StorageType::Double, true, SolarParamShown::No},
    {-1005366, "Param_SolarStudyStillDateText", StorageType::String, false, SolarParamShown::Yes},
    {-1005367, "Param_SolarStudyStillTime", StorageType::Double, true, SolarParamShown::No},
    {-1005368, "Param_SolarStudyStillTimeText", StorageType::String, false, SolarParamShown::Yes},
    {-1005369, "Param_SolarStudySingleDayFrame", StorageType::Double, true, SolarParamShown::No},
    {-1005370, "Param_SolarStudySingleDayFrameText", StorageType::String, false, SolarParamShown::Yes},
    {-1005371, "Param_SolarStudySingleDayDateTime", StorageType::String, false, SolarParamShown::Yes},
    {-1005372, "Param_SolarStudyMultiDayFrame", StorageType::Double, true, SolarParamShown::No},
    {-1005373, "Param_SolarStudyMultiDayFrameText", StorageType::String, false, SolarParamShown::Yes},
    {-1005374, "Param_SolarStudyMultiDayDateTime", StorageType::String, false, SolarParamShown::Yes},
    {-1005375, "Param_SolarStudyAzimuth", StorageType::Double, true, SolarParamShown::No},
    {-1005376, "Param_SolarStudyAzimuthText", StorageType::String, false, SolarParamShown::Yes},
    {-1005377, "Param_SolarStudyAltitude", StorageType::Double, true, SolarParamShown::No},
    {-1005378, "Param_SolarStudyAltitudeText", StorageType::String, false, SolarParamShown::Yes},
};

/// The study kinds, as the palette names them.
const Arr<ParamChoice> studyKindChoices = {{0, ResourceId("IDS_SUN_KIND_STILL")},
                                           {1, ResourceId("IDS_SUN_KIND_SINGLE_DAY")},
                                           {2, ResourceId("IDS_SUN_KIND_MULTI_DAY")},
                                           {3, ResourceId("IDS_SUN_KIND_LIGHTING")}};

ParamSpec specOf(const SolarParamRow& row)
{
    ParamSpec spec{.id = ElementId(row.id),
                   .name = ResourceId(row.name),
                   .storage = row.storage,
                   .group = ParamGroup::Graphics,
                   .userVisible = row.shown == SolarParamShown::Yes};
    // The element-valued rows are the four presets, which are chosen among the sun settings
    // elements.
    if (row.storage == StorageType::ElementId)
        spec.choiceClass = SunAndShadowSettings::s_GetARunTimeClass();
    if (row.id == SolarParam::type)
        spec.choices = studyKindChoices;
    return spec;
}

/// The definitions, made once for the process, as the palette finds parameters by them.
const OwnerArr<ParamDef>& solarParamDefs()
{
    static const OwnerArr<ParamDef> definitions = [] {
        OwnerArr<ParamDef> made;
        for (const SolarParamRow& row : solarParams)
            made.push_back(std::make_unique<ParamDef>(specOf(row)));
        return made;
    }();
    return definitions;
}

// Null means that the parameter is not one of this tool's; the callers then leave it to the base
// class.
const SolarParamRow* rowOf(ElementId parameter)
{
    for (const SolarParamRow& row : solarParams) {
        if (row.id == parameter.value())
            return &row;
    }
    return nullptr;
}

/// What each kind of study shows in the palette, in the order in which its values are announced.
constexpr std::int64_t stillValues[] = {SolarParam::stillDate, SolarParam::stillDateText, SolarParam::stillTime,
                                        SolarParam::stillTimeText};
constexpr std::int64_t singleDayValues[] = {SolarParam::singleDayFrame, SolarParam::singleDayFrameText,
                                            SolarParam::singleDayDateTime};
constexpr std::int64_t multiDayValues[] = {SolarParam::multiDayFrame, SolarParam::multiDayFrameText,
                                           SolarParam::multiDayDateTime};
constexpr std::int64_t lightingValues[] = {SolarParam::azimuth, SolarParam::azimuthText, SolarParam::altitude,
                                           SolarParam::altitudeText};

// The spans refer to constant arrays with static storage, so they stay valid after the return. A
// value outside the four kinds gives an empty span, for which announceTypeValues raises nothing.
std::span<const std::int64_t> valuesOf(SunAndShadowType type)
{
    switch (type) {
    case SunAndShadowType::Still:
        return stillValues;
    case SunAndShadowType::SingleDay:
        return singleDayValues;
    case SunAndShadowType::MultiDay:
        return multiDayValues;
    case SunAndShadowType::Lighting:
        return lightingValues;
    }
    return {};
}

// Indexed by the numeric value of SunAndShadowType, so the order must follow that enumeration.
constexpr const char* typeWords[] = {"StillType", "SingleDayType", "MultiDayType", "LightingType"};

/// A whole number typed in the palette, which takes no other text for these; nothing for any other text.
std::optional<int> wholeNumber(const ParameterValue& value)
{
    if (value.isInteger())
        return value.storage().as<int>();
    // An empty result becomes Err::BadInput in setParameterValueImpl, and the speed or intensity
    // keeps its former value.
    return value.storage().as<AString>().toInt();
}

// A NaN, an infinity or a value outside the range of int is replaced by the fallback, not moved to
// the nearest limit, as converting it would be undefined. Other values lose their fraction, so
// 12.9 gives 12. The result is never empty; the optional type lets setParameterValueImpl choose
// between this and wholeNumber in one expression.
std::optional<int> clampedInt(double value, int fallback)
{
    if (!std::isfinite(value) || value > std::numeric_limits<int>::max() || value < std::numeric_limits<int>::min())
        return fallback;
    return int(value);
}

// Meant for values from 0 to 99: 7 gives 07 and 42 stays 42. A negative value would get its zero
// before the sign; buildStatusText passes remainders of a span that it keeps at zero or above.
AString twoDigits(std::int64_t value)
{
    return AString::format(value < 10 ? "0%d" : "%d", value);
}

} // namespace

SolarStudyEditor::SolarStudyEditor(ADocument* document, ElementId viewerId)
    : m_document(document), m_viewerId(viewerId), m_simulator(std::make_unique<SolarStudySimulator>(document, viewerId))
{
    m_activeFrame = m_simulator->getActiveFrame();
    // The result is not used: the call makes sure that the definitions exist before
    // initParametersProvider exposes the parameters.
    solarParamDefs();
}

SolarStudyEditor::~SolarStudyEditor()
{
    // The timer and the static pointer would otherwise still refer to this editor after it is
    // gone.
    stopSimulation();
    if (playbackPointer() == this)
        playbackPointer() = nullptr;
    if (m_parametersProvider)
        ParametersProvider::retire(std::move(m_parametersProvider));
}

SolarStudyEditor* SolarStudyEditor::playbackEditor()
{
    return playbackPointer();
}

EditorResult SolarStudyEditor::onLoadEditor()
{
    if (ModScope* scope = ModScopeUtil::getModScope(m_document))
        scope->addSelected(m_viewerId);
    // The profile can hold any integer, and the range matters: onAnimationTimer divides by fastest
    // + 1 - m_speed, which stays at 1 or more only while m_speed does not exceed fastest.
    m_speed = std::clamp(getOptions()->getProfileInt(speedSection, speedKey, defaultSpeed), slowest, fastest);
    journalAnalytics({"Call", typeWords[int(m_simulator->getSolarStudyType())]});
    initParametersProvider();
    announce({SolarParam::type, SolarParam::typeStill, -1005352, -1005353, SolarParam::typeLighting});
    return EditorResult::Continue;
}

void SolarStudyEditor::onAbortEditor()
{
    stopSimulation();
    assimilateSliderGroup();
    // Speed changes live in m_speed until here, so the profile is written once, when the tool is
    // left.
    if (Options* options = getOptionsForWrite())
        options->writeProfileInt(speedSection, speedKey, m_speed);
    if (ModScope* scope = ModScopeUtil::getModScope(m_document))
        scope->removeSelected(m_viewerId);
}

void SolarStudyEditor::journalAnalytics(std::initializer_list<const char*> words) const
{
    AString text("SolarStudyAnalytics");
    for (const char* word : words)
        text += AString(" ") + word;
    FYI::fyiComment(text);
}

// A study of a single frame has nowhere to step to, so it counts as not steppable even if its kind
// is animated.
bool SolarStudyEditor::isSteppable() const
{
    return isAnimatedStudy(m_simulator->getSolarStudyType()) && m_simulator->getTotalFrames() > 1.0;
}

void SolarStudyEditor::setActiveFrame(double frame)
{
    // The lower limit is applied last, so a total of 0 still gives frame 1. With 24 frames, 30
    // becomes 24 and 0.5 becomes 1.
    const double total = m_simulator->getTotalFrames();
    if (frame > total)
        frame = total;
    if (frame <= 1.0)
        frame = 1.0;
    // Outside a loop the new frame is a change to the document, in a transaction of its own that
    // is committed only if regeneration succeeds. In a loop, live or replayed, the frame goes to
    // the simulator alone, which spares a transaction and an undo step for each tick.
    if (!m_running && !playbackPointer()) {
        Transaction transaction(TransactionIdentity(), m_document, simulationUndoName);
        m_simulator->setActiveFrame(frame, {});
        m_activeFrame = frame;
        if (succeeded(m_document->regenerate(RegenerateOptions("SolarStudyEditor::setActiveFrame"))))
            transaction.commit();
    } else {
        m_simulator->setSimulationActiveFrame(frame);
        m_activeFrame = frame;
    }
    refreshViews();
    announceTypeValues(m_simulator->getSolarStudyType());
}

void SolarStudyEditor::startSimulation()
{
    // In a replay no timer starts and m_running stays false; the static pointer marks the loop
    // instead, and the frames come through frameDirective. Code that asks whether a loop runs must
    // therefore test both.
    if (!inRegressionOrPlayback()) {
        m_running = true;
        startTimer(tickMs);
    } else {
        playbackPointer() = this;
    }
    m_framesInADay = m_simulator->getFramesInADay();
    m_startTime = AnimationClock::nowSeconds();
    // The first tick measures its elapsed time from here, so the loop starts without a jump.
    m_lastTick = AnimationClock::tickMilliseconds();
    if (CanvasInterface* canvas = CanvasInterface::getActiveCanvasInterface()) {
        // onAnimationTimer advances the frame only while the active view has the keyboard focus. A
        // loop started from a button could otherwise begin in the paused state.
        canvas->setFocus();
        journalAnalytics({"Loop"});
    } else {
        dbgWarn("MFCView is NULL");
    }
}

void SolarStudyEditor::stopSimulation()
{
    // Makes the call a no-op when no loop runs, so callers need not check first and no needless
    // transaction is made.
    if (!m_running && playbackPointer() != this)
        return;
    // Whatever state it stops from, nothing names this editor afterwards.
    stopTimer();
    m_running = false;
    m_statusText.clear();
    if (MFCMainFrameAccess* frame = talvoGetMainFrmAccess()) {
        frame->setStatusPrompt({});
        frame->refreshUI();
    }
    if (playbackPointer() == this)
        playbackPointer() = nullptr;
    // The simulation frame is dropped first, then the last frame shown is written to the study in
    // one transaction. The loop gave its frames to the simulator only, so without this write the
    // study would still hold the frame from before the loop.
    m_simulator->resetSimulationActiveFrame();
    Transaction transaction(TransactionIdentity(), m_document, simulationUndoName);
    m_simulator->setActiveFrame(m_activeFrame, {});
    transaction.commit();
}

void SolarStudyEditor::toggleSimulation()
{
    if (!isSteppable())
        return;
    if (!m_running && !playbackPointer()) {
        // The loop's frames are journaled as it shows them, a play's are not: the two never run together.
        endPlay();
        startSimulation();
    } else {
        stopSimulation();
    }
}

void SolarStudyEditor::onAnimationTimer()
{
    m_statusText.clear();
    if (!m_running)
        return;
    if (activeViewHasKeyboardFocus()) {
        const double active = m_simulator->getActiveFrame(), total = m_simulator->getTotalFrames();
        // Frames can be fractional, so the last one is recognised within a relative tolerance:
        // with 240 frames, anything within 2.4e-7 of the end counts. The loop then returns to
        // frame 1, and its displayed time starts again from zero.
        if (std::abs(total - active) <= frameTolerance * std::abs(std::max(active, total))) {
            const ManageJournals::Mute mute;
            setActiveFrame(1.0);
            m_startTime = AnimationClock::nowSeconds();
        } else {
            // Frames per millisecond. At the fastest speed the divisor is 1000, so a day passes in
            // one second, and each step slower adds a second. With 24 frames in a day the fastest
            // rate is 0.024, and 50 ms advance the study by 1.2 frames. The added 1 keeps the
            // divisor from reaching zero.
            const double rate = m_framesInADay / ((fastest + 1 - m_speed) * 1000.0);
            const std::uint64_t now = AnimationClock::tickMilliseconds();
            // The step is sized by measured time and not by the nominal interval of the timer, so
            // a late tick makes a longer step and the pace holds.
            const std::uint64_t elapsed = now - m_lastTick;
            {
                const ManageJournals::Mute mute;
                stepActiveFrame(double(elapsed) * rate);
            }
            m_lastTick = now;
        }
        // Dropped after the muted scopes have ended, with the frame that the simulator has
        // reached, so the journal holds one entry for the tick and a replay shows the same frame.
        frameDirective.drop(m_simulator->getActiveFrame());
        m_statusText = buildStatusText();
    } else {
        // Without the focus the loop holds its frame and journals nothing, but the timer keeps
        // running, so it goes on once the focus is back.
        m_statusText = AString::loadString(pausedText);
    }
    if (MFCMainFrameAccess* frame = talvoGetMainFrmAccess())
        frame->setStatusPrompt(m_statusText);
}

void SolarStudyEditor::getStatusPrompt(AString* prompt)
{
    if (!m_statusText.empty())
        *prompt = m_statusText;
    else
        Editor::getStatusPrompt(prompt);
}

AString SolarStudyEditor::buildStatusText() const
{
    AString text = AString::loadString(simulationUndoName);
    if (const DBView* view = m_simulator->getView())
        text += " " + view->getTitle();
    text += "  ";
    // The fraction is cut off for display, so frame 12.8 reads as 12.
    const auto frame = clampedInt(m_activeFrame, 0).value_or(0);
    const auto total = clampedInt(m_simulator->getTotalFrames(), 0).value_or(0);
    text += AString::formatRes(frameInfo, frame, total);
    // Seconds since the loop started or last returned to frame 1. A clock that was set back gives
    // 0 and not a negative time.
    const std::int64_t span = std::max<std::int64_t>(AnimationClock::nowSeconds() - m_startTime, 0);
    // Days, then hours, minutes and seconds from successive remainders: a span of 93784 seconds
    // reads as 1:02:03:04.
    const AString elapsed = AString::format("%d:%s:%s:%s", span / secondsPerDay, twoDigits(span % secondsPerDay / 3600),
                                            twoDigits(span % 3600 / 60), twoDigits(span % 60));
    text += AString::formatRes(timeInfo, elapsed);
    return text;
}

void SolarStudyEditor::refreshViews()
{
    m_document->updateAllViews();
    if (CanvasInterface* canvas = CanvasInterface::getActiveCanvasInterface())
        canvas->refresh();
}

// Returns the keyboard to the view after a change made elsewhere. The loop's timer checks that
// focus, so a running loop would stay paused while a ribbon or palette control kept it.
void SolarStudyEditor::refreshRibbonAndFocus()
{
    if (MFCMainFrameAccess* frame = talvoGetMainFrmAccess())
        frame->refreshUI();
    if (CanvasInterface* canvas = CanvasInterface::getActiveCanvasInterface())
        canvas->setFocus();
}

bool SolarStudyEditor::changeAnimationSpeed(int delta)
{
    if (!isAnimatedStudy(m_simulator->getSolarStudyType()))
        return false;
    // Only the sign of delta counts: 5 moves the speed by one step, just as 1 does. At either
    // limit the speed stays where it is, and the result is still true.
    if (delta < 0)
        m_speed = std::clamp(m_speed - 1, slowest, fastest);
    else if (delta > 0)
        m_speed = std::clamp(m_speed + 1, slowest, fastest);
    announce({SolarParam::speed, SolarParam::speedText});
    return true;
}

bool SolarStudyEditor::processStudyType(SunAndShadowType type)
{
    // stopSimulation writes the loop's last frame to the study, so it has to run while the old
    // kind is still set.
    stopSimulation();
    if (!m_simulator->setSolarStudyType(type))
        return false;
    m_activeFrame = m_simulator->getActiveFrame();
    refreshRibbonAndFocus();
    journalAnalytics({typeWords[int(type)]});
    // presetStill - int(type) is the preset parameter of the new kind: for kind 2 it is -1005363,
    // the multi-day one. The speed is announced further down as well, because the kind decides
    // whether it can be edited.
    announce({SolarParam::type, SolarParam::presetStill - int(type)});
    announceTypeValues(type);
    announce({SolarParam::typeStill, -1005352, -1005353, SolarParam::typeLighting, SolarParam::speed,
              SolarParam::speedText});
    return true;
}

void SolarStudyEditor::processPlay()
{
    stopSimulation();
    journalAnalytics({"Play"});
    m_simulator->play([this] {
        refreshViews();
        // The stepping commands come back when the playback has shown its last frame.
        if (!m_simulator->isPlayingBack())
            refreshRibbonAndFocus();
    });
}

void SolarStudyEditor::endPlay()
{
    // A play's frames follow the clock and are not journaled, and a replay plays it through at once: what the user
    // does to the study during a play goes from the frame that the study holds, in a replay as in the run.
    if (!m_simulator->isPlayingBack())
        return;
    m_simulator->stopPlayback();
    refreshRibbonAndFocus();
}

// Closes the open undo step, if there is one. Commands, keys and changes to another parameter come
// through here first, so a later slider change starts a new step.
void SolarStudyEditor::assimilateSliderGroup()
{
    if (m_sliderGroup.hasStarted())
        m_sliderGroup.assimilate();
}

bool SolarStudyEditor::onCommand(CoreId command, EditorResult* result)
{
    assimilateSliderGroup();
    // A Cancel during a loop stops the loop and keeps the tool; with no loop running it ends the
    // tool.
    if (command == Cmd::Cancel) {
        if (m_running || playbackPointer() == this) {
            stopSimulation();
            refreshRibbonAndFocus();
            *result = EditorResult::Continue;
        } else {
            onAbortEditor();
            *result = EditorResult::Cancelled;
        }
        return true;
    }
    // The tool's commands form one range of ids, tested by its two ends; anything outside is
    // reported as not handled.
    if (command.value() < SunCmd::StepBack.value() || command.value() > SunCmd::LightingStudy.value())
        return false;
    const bool steppable = isSteppable();
    const double active = m_simulator->getActiveFrame();
    if (command == SunCmd::StepBack || command == SunCmd::StepForward) {
        if (steppable) {
            stopSimulation();
            // The simulator is asked for the target after the loop has stopped, when the study
            // holds the last frame shown.
            setActiveFrame(m_simulator->getFrameAtDelta(command == SunCmd::StepBack ? -1 : 1));
        }
    } else if (command == SunCmd::PreviousFrame || command == SunCmd::NextFrame) {
        if (steppable) {
            stopSimulation();
            // These commands move by exactly one frame, where the step commands take their target
            // from getFrameAtDelta. From frame 1.5, going back asks for 0.5, which setActiveFrame
            // raises to 1.
            setActiveFrame(active + (command == SunCmd::PreviousFrame ? -1 : 1));
        }
    } else if (command == SunCmd::Play) {
        if (steppable)
            processPlay();
    } else if (command == SunCmd::Loop) {
        toggleSimulation();
    } else {
        // What is left of the range selects a kind, and the distance from StillStudy is its
        // number: a command two above it gives kind 2, multi-day. The command ids must keep the
        // order of SunAndShadowType.
        processStudyType(SunAndShadowType(command.value() - SunCmd::StillStudy.value()));
    }
    return true;
}

bool SolarStudyEditor::onUpdateCommand(CoreId command, ActionUI* ui)
{
    if (command.value() < SunCmd::StepBack.value() || command.value() > SunCmd::LightingStudy.value())
        return false;
    const bool steppable = isSteppable();
    // During a play the stepping, play and kind commands are disabled, and onCommand relies on
    // this, as it does not end a play for them. Loop stays enabled, because toggleSimulation ends
    // the play itself.
    const bool free = !m_simulator->isPlayingBack();
    const double active = m_simulator->getActiveFrame(), total = m_simulator->getTotalFrames();
    // The tolerance grows with the frame number: near frame 24 it is 2.4e-8. A frame that rounding
    // has left just short of the last one counts as the last, so the forward commands are disabled
    // there.
    const auto apart = [](double x, double y) { return frameTolerance * std::abs(std::max(x, y)); };
    if (command == SunCmd::StepBack || command == SunCmd::PreviousFrame)
        ui->enable(steppable && active - 1 > apart(1, active) && free);
    else if (command == SunCmd::StepForward || command == SunCmd::NextFrame)
        ui->enable(steppable && total - active > apart(active, total) && free);
    else if (command == SunCmd::Play)
        ui->enable(steppable && free);
    else if (command == SunCmd::Loop) {
        ui->enable(steppable);
        ui->setCheck(steppable && m_running);
    } else {
        ui->enable(free);
    }
    return true;
}

EditorResult SolarStudyEditor::onChar(unsigned character, MouseEvent*, bool* handled)
{
    assimilateSliderGroup();
    // The key is marked as handled even when toggleSimulation finds a study that cannot be stepped
    // and does nothing.
    if (character == Char::Space) {
        toggleSimulation();
        refreshRibbonAndFocus();
        *handled = true;
    }
    return EditorResult::Continue;
}

EditorResult SolarStudyEditor::onMetaKey(unsigned key, bool down, MouseEvent*)
{
    assimilateSliderGroup();
    // Only the press counts; acting on the release as well would move two frames for one stroke.
    if (!down)
        return EditorResult::Continue;
    if (key == MetaKey::Right || key == MetaKey::Left) {
        // Both a loop and a play are ended before the frame is read, so the step goes from the
        // frame that the study holds. Keys do not pass through the states set in onUpdateCommand,
        // so the play has to be ended here.
        stopSimulation();
        endPlay();
        setActiveFrame(m_simulator->getActiveFrame() + (key == MetaKey::Right ? 1 : -1));
    } else if (key == MetaKey::Up || key == MetaKey::Down) {
        changeAnimationSpeed(key == MetaKey::Up ? 1 : -1);
    }
    return EditorResult::Continue;
}

// --- The palette ---

void SolarStudyEditor::initParametersProvider()
{
    // The old provider is destroyed before the new one is created; with the assignment alone both
    // would exist for a moment under the same name. The provider is exposed last, once it has the
    // tool's parameters.
    m_parametersProvider.reset();
    m_parametersProvider =
        ParametersProvider::create("PP_SolarStudyEditor", m_document, ParametersProvider::ListParamOption::Union);
    m_parametersProvider->addOwnedParameters(getParameterSource());
    m_parametersProvider->expose();
}

void SolarStudyEditor::announce(std::initializer_list<std::int64_t> parameters) const
{
    for (const std::int64_t parameter : parameters)
        ParameterChangedEvent(m_document, getParameterSourceKey(), ElementId(parameter)).raise();
}

void SolarStudyEditor::announceTypeValues(SunAndShadowType type) const
{
    for (const std::int64_t parameter : valuesOf(type))
        ParameterChangedEvent(m_document, getParameterSourceKey(), ElementId(parameter)).raise();
}

Err SolarStudyEditor::listParametersImpl(Arr<ElementId>* out) const
{
    const Err result = Editor::listParametersImpl(out);
    for (const SolarParamRow& row : solarParams)
        out->push_back(ElementId(row.id));
    return result;
}

bool SolarStudyEditor::isParameterModifiableImpl(ElementId parameter) const
{
    // Speed can be edited only for an animated kind; the tool's other parameters are reported as
    // modifiable whatever the kind.
    if (parameter.value() == SolarParam::speed || parameter.value() == SolarParam::speedText)
        return isAnimatedStudy(m_simulator->getSolarStudyType());
    return rowOf(parameter) ? true : Editor::isParameterModifiableImpl(parameter);
}

ParameterValue SolarStudyEditor::getParameterValueImpl(ElementId parameter) const
{
    const SolarStudySimulator& sim = *m_simulator;
    const int type = int(sim.getSolarStudyType());
    const std::int64_t id = parameter.value();
    // The ids are negative, so lighting is the lower bound. In a single-day study, kind 1, the id
    // -1005352 gives -1005351 + 1005352 = 1 and reads as 1, while the other three switches read as
    // 0.
    if (id >= SolarParam::typeLighting && id <= SolarParam::typeStill)
        return ParamStorage(type == int(SolarParam::typeStill - id) ? 1 : 0);
    // Each kind's preset can be read at any time, not just that of the current kind.
    if (id >= SolarParam::presetLighting && id <= SolarParam::presetStill)
        return ParamStorage(sim.getCurrentSunSettingsPreset(SunAndShadowType(SolarParam::presetStill - id)));
    switch (id) {
    case SolarParam::type:
        return ParamStorage(type);
    case SolarParam::speed:
        return ParamStorage(double(m_speed));
    case SolarParam::speedText:
        return ParamStorage(m_speed);
    case SolarParam::sunlight:
        return ParamStorage(double(sim.getSunlightIntensity()));
    case SolarParam::sunlightText:
        return ParamStorage(sim.getSunlightIntensity());
    case SolarParam::shadows:
        return ParamStorage(double(sim.getShadowsIntensity()));
    case SolarParam::shadowsText:
        return ParamStorage(sim.getShadowsIntensity());
    case SolarParam::stillDate:
        return ParamStorage(sim.getStillDateParamPercent());
    case SolarParam::stillDateText:
        return ParamStorage(sim.getStillDateParamText());
    case SolarParam::stillTime:
        return ParamStorage(sim.getStillTimeParamPercent());
    case SolarParam::stillTimeText:
        return ParamStorage(sim.getStillTimeParamText());
    case SolarParam::singleDayFrame:
    // The single-day and multi-day ids share the simulator's one frame, so both read the same
    // value.
    case SolarParam::multiDayFrame:
        return ParamStorage(sim.getFrameParamPercent());
    case SolarParam::singleDayFrameText:
    case SolarParam::multiDayFrameText:
        return ParamStorage(sim.getFrameParamText());
    case SolarParam::singleDayDateTime:
    case SolarParam::multiDayDateTime:
        return ParamStorage(sim.getDateTimeParamText());
    case SolarParam::azimuth:
        return ParamStorage(sim.getAzimuthParamPercent());
    case SolarParam::azimuthText:
        return ParamStorage(sim.getAzimuthParamText());
    case SolarParam::altitude:
        return ParamStorage(sim.getAltitudeParamPercent());
    case SolarParam::altitudeText:
        return ParamStorage(sim.getAltitudeParamText());
    default:
        return Editor::getParameterValueImpl(parameter);
    }
}

Err SolarStudyEditor::setParameterValueImpl(ElementId parameter, const ParameterValue& value)
{
    endPlay();
    // A change to any other parameter closes the undo step of the last slider. Dragging sunlight
    // and then shadows gives two steps, while repeated changes of sunlight join one.
    if (parameter != m_lastSliderParameter)
        assimilateSliderGroup();
    const SolarParamRow* row = rowOf(parameter);
    if (!value.hasValue())
        return Err::Failure;
    // The group opens with a slider's first change and stays open across calls.
    // m_lastSliderParameter records whose group it is, for the test above on the next call.
    if (row && row->slider && !m_sliderGroup.hasStarted()) {
        m_lastSliderParameter = parameter;
        m_sliderGroup.start(TransactionIdentity(), m_document, true);
    }
    SolarStudySimulator& sim = *m_simulator;
    // The integer reading is the fallback for a value that holds no double, so a slider case also
    // accepts a whole number.
    const double number = value.storage().as<double>(double(value.storage().as<int>()));
    const std::int64_t id = parameter.value();
    if (id >= SolarParam::presetLighting && id <= SolarParam::presetStill) {
        sim.setCurrentSunSettingsPreset(value.storage().as<ElementId>());
        // The kind comes from the id and not from the current study: for presetLighting the
        // difference is 3, so the lighting values are announced.
        announceTypeValues(SunAndShadowType(SolarParam::presetStill - id));
        refreshViews();
        return Err::Success;
    }
    switch (id) {
    case SolarParam::speed:
    case SolarParam::speedText: {
        // A slider's number always gives a speed, with slowest as the fallback, while typed text
        // may give none and is refused. A whole number beyond the limits is accepted and clamped
        // below.
        const std::optional<int> speed = id == SolarParam::speed ? clampedInt(number, slowest) : wholeNumber(value);
        if (!speed)
            return Err::BadInput;
        m_speed = std::clamp(*speed, slowest, fastest);
        announce({id == SolarParam::speed ? SolarParam::speedText : SolarParam::speed});
        refreshRibbonAndFocus();
        return Err::Success;
    }
    case SolarParam::sunlight:
    case SolarParam::sunlightText:
    case SolarParam::shadows:
    case SolarParam::shadowsText: {
        const bool isText = id == SolarParam::sunlightText || id == SolarParam::shadowsText;
        const std::optional<int> intensity = isText ? wholeNumber(value) : clampedInt(number, 0);
        if (!intensity)
            return Err::BadInput;
        const bool sunlight = id == SolarParam::sunlight || id == SolarParam::sunlightText;
        sunlight ? sim.setSunlightIntensity(*intensity) : sim.setShadowsIntensity(*intensity);
        // Announces the other one of the pair, whose id lies one away: after sunlightText,
        // -1005358, the slider -1005357, and after the slider its text.
        announce({isText ? id + 1 : id - 1});
        refreshRibbonAndFocus();
        refreshViews();
        return Err::Success;
    }
    case SolarParam::stillDate:
        sim.setStillDateParamPercent(number);
        break;
    case SolarParam::stillDateText:
        sim.setStillDateParamText(value.storage().as<AString>());
        break;
    case SolarParam::stillTime:
        sim.setStillTimeParamPercent(number);
        break;
    case SolarParam::stillTimeText:
        sim.setStillTimeParamText(value.storage().as<AString>());
        break;
    case SolarParam::singleDayFrame:
    case SolarParam::multiDayFrame:
        sim.setFrameParamPercent(number);
        break;
    case SolarParam::singleDayFrameText:
    case SolarParam::multiDayFrameText:
        sim.setFrameParamText(value.storage().as<AString>());
        break;
    case SolarParam::azimuth:
        sim.setAzimuthParamPercent(number);
        break;
    case SolarParam::azimuthText:
        sim.setAzimuthParamText(value.storage().as<AString>());
        break;
    case SolarParam::altitude:
        sim.setAltitudeParamPercent(number);
        break;
    case SolarParam::altitudeText:
        sim.setAltitudeParamText(value.storage().as<AString>());
        break;
    default:
        return Editor::setParameterValueImpl(parameter, value);
    }
    // The change may have moved the active frame. The member must follow, since stopSimulation
    // writes it to the study and would otherwise bring back an old frame.
    m_activeFrame = sim.getActiveFrame();
    // A slider and its text show the same value, and a date or frame also affects other texts, so
    // all values of the current kind are announced and not just the one that was set.
    announceTypeValues(sim.getSolarStudyType());
    refreshViews();
    return Err::Success;
}

} // namespace tlv
