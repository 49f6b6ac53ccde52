/*
 * Provides the commands of a sun study: dragging the controls of its sun path, editing the date
 * and time texts of its annotation, and the entries of its context menu. The tables near the end
 * bind command ids to handler objects whose constructor arguments pick the behaviour, so one class
 * serves several commands. The handlers share a base class whose enabling check asks
 * sunStudyCommandsAllowed(). The drag and text handlers only create an editor, whereas the menu
 * handler changes the settings itself, inside its own transaction.
 */
#include "Bedrock/Diagnostics/DbgWarn.h"
#include "Bedrock/Resources/SunCommandIds.h"
#include "ShellMFC/Application/MFCMainFrameAccess.h"
#include "ShellMFC/Editing/ManageEditing.h"
#include "ShellMFC/Siblings/DLLAccess_TalvoMFC.h"
#include "ShellMFC/Views/CanvasInterface.h"
#include "TalvoDB/Document/ADocument.h"
#include "TalvoDB/Sun/SunAnnotationElem.h"
#include "TalvoDB/Transactions/Regeneration.h"
#include "TalvoDB/Transactions/TransactionOptions.h"
#include "TalvoDB/Transactions/UndoMgr.h"
#include "TalvoDB/Views/PerspectiveEditing.h"
#include "TalvoUI/Commands/ACommandRegistrar.h"
#include "TalvoUI/Editors/SunStudy/DateTimeControlEditor.h"
#include "TalvoUI/Editors/SunStudy/SunPathEditors.h"
#include "TalvoUI/Editors/SunStudy/SunStudyTypes.h"
#include "TalvoUI/ModScope/ModScope.h"
#include "TalvoUI/ModScope/ModScopeUtil.h"

#include <algorithm>

namespace tlv {

/// Whether the sun-study commands may run now: not while another document command or an open transaction is under
/// way, nor in an edit mode that owns the view.
bool sunStudyCommandsAllowed(const ADocument* document);

namespace {

// Registered once, when the statics of this file are built, and then reused as the identity of
// each menu transaction.
const AString contextMenuTransactionName = registerTransaction("SunStudyContextMenuHandler_1");
constexpr ResourceId sunStudyUndoName{"String_Talvo_SunAndShadowSettings", 9798};

/// The document commands during which a sun study is left alone.
constexpr int excludedDocCommands[] = {32778, 32934, 32936, 32997, 33001, 33121, 33127,
                                       33129, 33218, 33323, 33520, 34986, 49000};

// The control tags expected on a single-day study. A tag outside the list is only logged, and the
// editor is created all the same.
constexpr int singleDayTags[] = {SunControlTag::sun, SunControlTag::date, SunControlTag::startTime,
                                 SunControlTag::endTime, SunControlTag::interval};
// A multi-day study has two dates and range controls of its own, so sun is the one name that both
// lists use.
constexpr int multiDayTags[] = {SunControlTag::sun,          SunControlTag::startDate,
                                SunControlTag::endDate,      SunControlTag::rangeStartTime,
                                SunControlTag::rangeEndTime, SunControlTag::range};

// Gives the sun-study handlers one common enabling rule. A handler that overrides isEnabled() has
// to call sunStudyCommandsAllowed() itself to keep it.
class SunStudyHandlerBase : public ACommandHandler {
public:
    Expected<bool> isEnabled(const ACommandContext& context) const override
    {
        return sunStudyCommandsAllowed(context.getADocument());
    }
};

/// Fits the study to the model, switches its kind, or hands it to the host's palette.
class SunStudyContextMenuHandler final : public SunStudyHandlerBase {
public:
    explicit SunStudyContextMenuHandler(CoreId command) : m_commandId(command) {}

    Ns need() const override { return N_Document | N_DBView | N_Element; }
    Ws will() const override { return W_Execute; }
    bool isEnabledForAssemblyViews(const ACommandContext&) const override { return true; }

    bool isVisible(const ACommandContext& context) const override
    {
        // The entries act on one study, so a selection of two or more hides them, as does an
        // element of another class.
        const ModScope* scope = ModScopeUtil::getModScope(context.getADocument());
        return scope && scope->size() == 1 && kindCast<SunAndShadowSettings>(context.getElement()) != nullptr;
    }

    Err execute(const ACommandContext& context) const override
    {
        auto* settings = kindCast<SunAndShadowSettings>(context.getElement());
        // Repeats the class test of isVisible(), because everything below dereferences the
        // settings.
        if (!settings) {
            dbgWarn("Command is not properly set for sun study.");
            return Err::Failure;
        }
        ADocument* document = context.getADocument();
        // Showing the properties leaves before the transaction is opened, so this branch adds no
        // undo step of its own.
        if (m_commandId == SunCmd::ShowStudyProperties) {
            int output = 0;
            // Without a host instance nothing is shown, and the command still reports Success.
            if (DLLAccess_TalvoMFC* desktop = DLLAccess_TalvoMFC::getInstance())
                desktop->showSunStudyProperties(&output, *document, context.getDBView(), talvoGetMainFrmAccess(),
                                                settings->getId());
            return Err::Success;
        }
        // The changes below form one undoable step, which is committed only if the regeneration
        // succeeds.
        Transaction transaction(TransactionIdentity(contextMenuTransactionName), document, sunStudyUndoName);
        if (m_commandId == SunCmd::FitToModel) {
            settings->fitToModel();
            settings->markTouched();
        } else if (m_commandId.value() >= SunCmd::MakeStill.value() &&
                   m_commandId.value() <= SunCmd::MakeLighting.value()) {
            // The type is the distance from MakeStill: MakeStill itself gives 0, and an id two
            // above it gives 2. The ids from MakeStill to MakeLighting must therefore stay
            // consecutive and in the order of the SunAndShadowType values.
            switchSunStudyType(settings, SunAndShadowType(m_commandId.value() - SunCmd::MakeStill.value()));
        }
        const Err result = document->regenerate(RegenerateOptions("SunStudyContextMenuHandler::execute"));
        // On failure the transaction is left uncommitted, and the error goes back to the caller
        // after the refresh.
        if (succeeded(result))
            transaction.commit();
        // Runs after success and failure alike, so that the canvas is redrawn in either case; with
        // no active canvas there is nothing to refresh.
        if (CanvasInterface* canvas = CanvasInterface::getActiveCanvasInterface())
            canvas->refresh();
        return result;
    }

private:
    CoreId m_commandId;
};

// Decides which editor class a drag gets and which list of tags the pick is checked against.
enum class SunPathKind { Still, SingleDay, MultiDay };

/// Starts the drag of a sun path control, by the study's kind; the picked control's tag says what it moves.
class SunStudyCommandHandler final : public SunStudyHandlerBase {
public:
    explicit SunStudyCommandHandler(SunPathKind kind) : m_kind(kind) {}

    Ns need() const override { return N_Document | N_Element | N_Pick; }
    Ws will() const override { return W_ReturnEditor; }
    // Of the three kinds, only the still study can be dragged in assembly views.
    bool isEnabledForAssemblyViews(const ACommandContext&) const override { return m_kind == SunPathKind::Still; }

    std::shared_ptr<Editor> getEditor(const ACommandContext& context) const override
    {
        const Element* element = context.getElement();
        // An element with a negative id gets no editor, just like a missing one.
        if (!element || element->getId().value() < 0)
            return nullptr;
        ADocument* document = context.getADocument();
        const ElementId id = element->getId();
        // The tag comes from the pick and not from the command id, which is why several drag
        // commands can share one handler object.
        const int tag = context.getPick().getLastTag();
        switch (m_kind) {
        case SunPathKind::Still:
            return std::make_shared<SunPathStillEditor>(document, id, tag);
        case SunPathKind::SingleDay:
            if (!contains(singleDayTags, tag))
                dbgWarn("Unexpected control tag in SingleDaySunCommandHandler");
            return std::make_shared<SunPathSingleDayEditor>(document, id, tag);
        case SunPathKind::MultiDay:
            if (!contains(multiDayTags, tag))
                dbgWarn("Unexpected control tag in MultiDaySunCommandHandler");
            return std::make_shared<SunPathMultiDayEditor>(document, id, tag);
        }
        // Reached only if m_kind holds a value outside the enumerators.
        return nullptr;
    }

private:
    SunPathKind m_kind;
};

enum class DateTimeKind { Still, SingleDay, MultiDay };

/// Opens a date or time picker on a text of the study's annotation.
class DateTimeTextControlEditHandler final : public SunStudyHandlerBase {
public:
    // isTime chooses between a time and a date picker, while controlTag serves only to tell the
    // start from the end.
    DateTimeTextControlEditHandler(DateTimeKind kind, bool isTime, int controlTag)
        : m_kind(kind), m_isTime(isTime), m_controlTag(controlTag)
    {
    }

    Ns need() const override { return N_Document | N_DBView | N_Element | N_Pick; }
    Ws will() const override { return W_ReturnEditor; }
    Rs request() const override { return R_UndoTransaction; }
    bool isEnabledForAssemblyViews(const ACommandContext&) const override { return true; }

    std::shared_ptr<Editor> getEditor(const ACommandContext& context) const override
    {
        const auto* annotation = kindCast<SunAnnotationElem>(context.getElement());
        const ElementId settings = annotation ? annotation->getSunAndShadowSettings() : ElementId();
        // The editors work on the settings and not on the annotation, so a negative settings id
        // means that there is nothing to edit.
        if (settings.value() < 0)
            return nullptr;
        ADocument* document = context.getADocument();
        // A pick without a point falls back to a default-constructed position instead of failing.
        const XYZ position = context.getPick().getPoint().value_or(XYZ());
        // The parity of the registered tag tells the two ends apart: 3 % 2 is 1 and means the
        // start, 4 % 2 is 0 and means the end. Renumbering the text tags without keeping this
        // parity would swap the ends.
        const bool isStart = m_controlTag % 2 == 1;
        switch (m_kind) {
        case DateTimeKind::Still:
            // A still study has a single moment, so this editor takes no start flag.
            return std::make_shared<DateTimeControlEditor>(document, settings, position, XYZ(), m_isTime);
        case DateTimeKind::SingleDay:
            return std::make_shared<SingleDateTimeControlEditor>(document, settings, position, XYZ(), m_isTime,
                                                                 isStart);
        case DateTimeKind::MultiDay:
            return std::make_shared<MultiDateTimeControlEditor>(document, settings, position, XYZ(), m_isTime, isStart);
        }
        return nullptr;
    }

private:
    DateTimeKind m_kind;
    bool m_isTime;
    int m_controlTag;
};

using SunStudyHandler = RegisteredHandler<SunStudyCommandHandler, SunAndShadowSettings>;
using TextHandler = RegisteredHandler<DateTimeTextControlEditHandler, SunAnnotationElem>;
using MenuHandler = RegisteredHandler<SunStudyContextMenuHandler, SunAndShadowSettings>;

// The ids in the inner braces share one handler object; the second argument is passed to its
// constructor.
const SunStudyHandler stillSun{{SunCmd::DragStillSun, SunCmd::DragStillSunOnAnalemma}, SunPathKind::Still};
const SunStudyHandler singleDaySun{{SunCmd::DragSingleDaySun, SunCmd::DragSingleDayDate, SunCmd::DragSingleDayStartTime,
                                    SunCmd::DragSingleDayEndTime, SunCmd::DragSingleDayInterval},
                                   SunPathKind::SingleDay};
const SunStudyHandler multiDaySun{{SunCmd::DragMultiDaySun, SunCmd::DragMultiDayStartDate, SunCmd::DragMultiDayEndDate,
                                   SunCmd::DragMultiDayStartTime, SunCmd::DragMultiDayEndTime,
                                   SunCmd::DragMultiDayRange},
                                  SunPathKind::MultiDay};

// The still entries name start tags, but the Still branch of getEditor() does not use the flag
// derived from them.
const TextHandler stillTime{SunCmd::EditStillTime, DateTimeKind::Still, true, SunControlTag::startTimeText};
const TextHandler stillDate{SunCmd::EditStillDate, DateTimeKind::Still, false, SunControlTag::startDateText};
const TextHandler singleStartTime{SunCmd::EditSingleDayStartTime, DateTimeKind::SingleDay, true,
                                  SunControlTag::startTimeText};
const TextHandler singleEndTime{SunCmd::EditSingleDayEndTime, DateTimeKind::SingleDay, true,
                                SunControlTag::endTimeText};
// A single-day study has one date, so there is an entry for the start date and none for an end
// date.
const TextHandler singleDate{SunCmd::EditSingleDayDate, DateTimeKind::SingleDay, false, SunControlTag::startDateText};
const TextHandler multiStartTime{SunCmd::EditMultiDayStartTime, DateTimeKind::MultiDay, true,
                                 SunControlTag::startTimeText};
const TextHandler multiEndTime{SunCmd::EditMultiDayEndTime, DateTimeKind::MultiDay, true, SunControlTag::endTimeText};
const TextHandler multiStartDate{SunCmd::EditMultiDayStartDate, DateTimeKind::MultiDay, false,
                                 SunControlTag::startDateText};
const TextHandler multiEndDate{SunCmd::EditMultiDayEndDate, DateTimeKind::MultiDay, false, SunControlTag::endDateText};

// Each id appears twice: first to register the command, then as the constructor argument on which
// execute() branches. The two must match, or a menu entry would run another entry's action.
const MenuHandler fitToModel{SunCmd::FitToModel, SunCmd::FitToModel};
const MenuHandler makeStill{SunCmd::MakeStill, SunCmd::MakeStill};
const MenuHandler makeSingleDay{SunCmd::MakeSingleDay, SunCmd::MakeSingleDay};
const MenuHandler makeMultiDay{SunCmd::MakeMultiDay, SunCmd::MakeMultiDay};
const MenuHandler makeLighting{SunCmd::MakeLighting, SunCmd::MakeLighting};
const MenuHandler showProperties{SunCmd::ShowStudyProperties, SunCmd::ShowStudyProperties};

} // namespace

// The checks run from the cheapest refusal onwards, and the first one that applies disables the
// command. A null document is refused here, so callers can pass the context's document untested.
bool sunStudyCommandsAllowed(const ADocument* document)
{
    if (!document)
        return false;
    if (contains(excludedDocCommands, ManageEditing::instance().getActiveDocCommand().value()))
        return false;
    // The menu handler opens a transaction of its own, so the commands wait until no other is
    // under way.
    if (!document->getUndoMgr().isTransactionStateClean(false))
        return false;
    return !document->fact(inSystemLayoutPathEditMode);
}

} // namespace tlv
