#include "Bedrock/Events/MainThreadQueue.h"
#include "Bedrock/Events/SelfRegisteringEventObserver.h"
#include "ShellMFC/Dialogs/StdMessageBox.h"
#include "TalvoDB/Hooks/PromptEvents.h"

namespace tlv {
namespace {

/// Gives an event of the model a user interface. Its fixed id lets it answer before any other observer hears the event.
template <class Event>
class StandardUILessObserver : public SelfRegisteringEventObserver<Event> {
protected:
    StandardUILessObserver() : SelfRegisteringEventObserver<Event>(ObserverId(1)) {}
};

class StandardConfirmADocVersion final : public StandardUILessObserver<ConfirmADocVersion> {
    void handleEvent(ConfirmADocVersion& event) override
    {
        const AString text = AString::formatRes(ResourceId("String_Talvo_LoadingAdocVersion"), event.fileVersion) +
                             "\n" + AString::formatRes(ResourceId("String_Talvo_TalvoAdocVersion"), event.ownVersion);
        if (stdMessageBoxAsIs(text, MessageStyle::OkCancel | MessageStyle::Information) != ButtonId::Ok)
            event.proceed = false;
    }
};

class StandardReportLatestStep final : public StandardUILessObserver<const ReportLatestStep> {
    void handleEvent(const ReportLatestStep&) override { stdMessageBox(ResourceId("String_Talvo_ReloadLatestStep")); }
};

class ReportLinkOutOfDateFunctor final : public QueuedFunctor {
    void execute() override { stdMessageBoxAsIs("Some link has been changed"); }
};

/// The event comes in the middle of other work, so the report waits for the event loop.
class StandardReportLinkOutOfDate final : public StandardUILessObserver<const ReportLinkOutOfDate> {
    void handleEvent(const ReportLinkOutOfDate&) override
    {
        getMainThreadInfo().postFunctorToMainWindow(std::make_unique<ReportLinkOutOfDateFunctor>());
    }
};

class StandardConfirmCantSaveInEditMode final : public StandardUILessObserver<ConfirmCantSaveInEditMode> {
    void handleEvent(ConfirmCantSaveInEditMode& event) override
    {
        constexpr MessageStyle style = MessageStyle::YesNo | MessageStyle::Question;
        if (stdMessageBox(ResourceId("String_Talvo_CantSyncInEditMode"), style) == ButtonId::Yes)
            event.confirmed = true;
    }
};

StandardConfirmADocVersion standardConfirmADocVersion;
StandardReportLatestStep standardReportLatestStep;
StandardReportLinkOutOfDate standardReportLinkOutOfDate;
StandardConfirmCantSaveInEditMode standardConfirmCantSaveInEditMode;

} // namespace
} // namespace tlv
