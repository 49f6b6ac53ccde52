/*
 * Presents a list of failures in a modal dialog and reports whether the change that caused them
 * may go ahead. A static installation object puts showFailureDialog in place as the failure
 * presenter. That function builds the dialog on the stack, runs it and turns the pressed button
 * into a bool. The dialog fills its controls once, at the start, and m_mayProceed decides which
 * buttons it offers and what resolving leads to.
 */
#include "ShellMFC/Dialogs/ADialog.h"
#include "TalvoDB/Document/ADocument.h"
#include "TalvoDB/Failures/FailureMessage.h"
#include "TalvoDB/Failures/FailureResolution.h"
#include "TalvoDB/Naming/NamingHelper.h"
#include "TalvoUI/InterruptionHandler/CustomizeFailureResolution.h"

#include <QWidget>

#include <algorithm>

namespace tlv {
namespace {

/// Shows failures with the elements that they concern. While the change is still open the user accepts it, cancels it,
/// or has the failures resolved first; otherwise there is only something to read.
class FailureDialog final : public ADialog {
public:
    FailureDialog(ADocument& document, const Arr<FailureMessage>& failures, bool mayProceed)
        : ADialog(ResourceId("Dialog_Talvo_Failures")),
          m_document(document),
          m_failures(failures),
          m_mayProceed(mayProceed)
    {
    }

private:
    enum : ControlId { Icon = 100, Heading, Text, Elements, Resolve };
    static constexpr std::size_t mostTexts = 8;
    static constexpr std::size_t mostElements = 200;

    void onInitDialog() override
    {
        // A single error is enough for the error heading and icon. m_mayProceed chooses between
        // the two other headings only when there is no error.
        const bool hasError = std::ranges::any_of(m_failures, &FailureMessage::isError);
        const ResourceId heading(hasError       ? "IDS_FAILURES_ERROR_HEADING"
                                 : m_mayProceed ? "IDS_FAILURES_WARNING_HEADING"
                                                : "IDS_FAILURES_NOTICE_HEADING");
        control(Icon).setImage(hasError ? "error" : "warning");
        control(Heading).setText(AString::loadString(heading));
        control(Text).setText(descriptions());
        listElements();
        offerButtons();
        // The height comes last, so that sizeHint() is asked after the texts and the visibility of
        // the controls are set. The width stays as it was.
        widget()->resize(widget()->width(), widget()->sizeHint().height());
    }

    AString describe() const override { return dialogName() + ": " + descriptions(); }

    /// Each text once, those of errors first.
    AString descriptions() const
    {
        Arr<AString> texts;
        HashSet<AString> known;
        // The first pass takes errors and the second the rest, so a text shared by an error and a
        // warning appears among the errors.
        for (const bool errors : {true, false}) {
            for (const FailureMessage& failure : m_failures) {
                AString text = failure.getDescriptionText().trimmed();
                // The text goes into known before the limit is tested, so texts beyond the limit
                // are still counted. With 11 different texts, 8 are shown and known holds 11,
                // which gives "3 more" below.
                if (failure.isError() == errors && known.insert(text).second && texts.size() < mostTexts)
                    texts.push_back(std::move(text));
            }
        }
        if (known.size() > texts.size())
            texts.push_back(AString::formatRes(ResourceId("IDS_FAILURES_MORE"), known.size() - texts.size()));
        return AString::join(texts, "\n\n");
    }

    void listElements()
    {
        // A set, so that an element named by several failures, or as both failing and to be shown,
        // gets one row.
        Set<ElementId> ids;
        for (const FailureMessage& failure : m_failures) {
            ids.insert(failure.getFailingElements().begin(), failure.getFailingElements().end());
            ids.insert(failure.getRefsToShow().begin(), failure.getRefsToShow().end());
        }

        DialogControl list = control(Elements);
        std::size_t listed = 0;
        // At most mostElements rows are written. With 250 ids the loop stops at listed == 200, and
        // the line after it speaks of the other 50.
        for (auto id = ids.begin(); id != ids.end() && listed < mostElements; ++id, ++listed) {
            const Element* element = m_document.getElement(*id);
            list.addRow({element ? getStatusPromptName(*element, GTarget::Element)
                                 : AString::loadString(ResourceId("IDS_FAILURES_DELETED_ELEMENT")),
                         AString::number(*id)});
        }
        if (ids.size() > listed)
            list.addItem(AString::formatRes(ResourceId("IDS_FAILURES_MORE"), ids.size() - listed));
        list.fitColumns();
        list.setVisible(!ids.empty());
    }

    void offerButtons()
    {
        const auto resolvable = std::ranges::find_if(
            m_failures, [](const FailureMessage& failure) { return failure.getDefaultResolution() != nullptr; });
        // The test against end() must stay first, because the last operand dereferences
        // resolvable. While the change is open the document has to be modifiable; afterwards the
        // resolution must be one that leaves the document alone.
        const bool canResolve =
            resolvable != m_failures.end() &&
            (m_mayProceed ? m_document.isModifiable() : resolvable->getDefaultResolution()->leavesDocumentAlone());
        if (canResolve)
            control(Resolve).setText(resolvable->getDefaultResolution()->getCaption());

        // Ok and Cancel are offered together, or Close in their place, so the user has a way out
        // in both cases.
        const std::pair<ControlId, bool> buttons[] = {{Resolve, canResolve},
                                                      {ButtonId::Ok, m_mayProceed},
                                                      {ButtonId::Cancel, m_mayProceed},
                                                      {ButtonId::Close, !m_mayProceed}};
        for (const auto& [id, offered] : buttons) {
            control(id).setVisible(offered);
            control(id).setEnabled(offered);
        }
        control(m_mayProceed ? ButtonId::Ok : ButtonId::Close).setDefault();
    }

    bool onControl(ControlId id) override
    {
        // When executeAll answers false, the dialog stays open and the id still counts as handled.
        // Ids other than Close and Resolve are answered with false.
        if (id == ButtonId::Close)
            endDialog(id);
        else if (id == Resolve && CustomizeFailureResolution::executeAll(m_failures)) {
            const bool resolved = resolveAll();
            // Without an open change the answer is Close, whatever resolveAll said. Otherwise Ok
            // lets the change proceed, and a failed resolution or regeneration cancels it.
            endDialog(!m_mayProceed ? ButtonId::Close : resolved ? ButtonId::Ok : ButtonId::Cancel);
        }
        return id == ButtonId::Close || id == Resolve;
    }

    bool resolveAll()
    {
        // A failure without a default resolution counts as resolved, so it does not hold up the
        // others. all_of stops at the first resolution that fails, and the document is then not
        // regenerated.
        const auto resolve = [this](const FailureMessage& failure) {
            return !failure.getDefaultResolution() || succeeded(failure.getDefaultResolution()->resolve(m_document));
        };
        // After an error the change is gone, and there is nothing to regenerate.
        return std::ranges::all_of(m_failures, resolve) && (!m_mayProceed || succeeded(m_document.regenerate()));
    }

    // The document and the failures are held by reference and must outlive the dialog. They do,
    // since showFailureDialog returns after doModal has ended.
    ADocument& m_document;
    const Arr<FailureMessage>& m_failures;
    bool m_mayProceed;
};

bool showFailureDialog(ADocument& document, const Arr<FailureMessage>& failures, bool mayProceed)
{
    return FailureDialog(document, failures, mayProceed).doModal() == ButtonId::Ok;
}

// Swaps the presenter in on construction and keeps the one it replaced, which the destructor puts
// back.
class FailureDialogInstallation : NonCopyable {
public:
    FailureDialogInstallation() : m_previous(setFailurePresenter(showFailureDialog)) {}
    ~FailureDialogInstallation() { setFailurePresenter(std::move(m_previous)); }

private:
    FailurePresenter m_previous;
};

// Constructing this object is what installs the dialog; no other code here refers to it by name.
const FailureDialogInstallation failureDialogInstallation;

} // namespace
} // namespace tlv
