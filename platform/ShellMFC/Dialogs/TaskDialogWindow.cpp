/*
 * Builds a modal dialog from a TaskDialogTemplate and turns what the user presses into an answer.
 * createWidget lays out texts, links, choices and buttons, onInitDialog then applies what the
 * setters stored, and onControl sorts presses by control id. Choices and buttons have their answer
 * as their control id, so the id that comes in is passed straight to endDialog. Hidden buttons and
 * the initial check state are read once, in onInitDialog, so they have to be set before ask().
 */
#include "TaskDialogWindow.h"

#include "Bedrock/Journal/FYI.h"
#include "ManageOnlineHelp.h"
#include "ShellMFC/Application/Artwork.h"
#include "ShellMFC/Application/ManageBranding.h"
#include "ShellMFC/Qt/QtText.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QCommandLinkButton>
#include <QDialog>
#include <QLabel>
#include <QScrollArea>
#include <QTimer>

namespace tlv {
namespace {

namespace TaskControl {
// These share one number space with the button ids, because onControl goes by the id alone. A new
// value must not meet a ButtonId or fall among the links, which count up from 200.
constexpr ControlId Icon = 100, Heading = 101, Text = 102, Details = 103, Check = 104, FirstLink = 200;
}

constexpr int taskParagraphGap = 10;
constexpr int taskIconGap = 16;
constexpr QMargins taskPageMargins(20, 20, 20, 16);
constexpr double taskHeadingScale = 1.25;
constexpr int taskTextWidth = 420;
constexpr int mostUnscrolledLines = 14;
constexpr int mostUnscrolledCharacters = 1200;
constexpr int observerTickMilliseconds = 200;

template <class Widget>
Widget* namedControl(Widget* widget, const AString& name, ControlId id)
{
    // The object name joins name and id: the heading becomes "heading_101", the first link
    // "link1_200".
    widget->setObjectName(toQString(AString::format("%s_%d", name, id)));
    return widget;
}

QString withoutMnemonic(const AString& label)
{
    // Qt reads a single & in a button label as the mark of a shortcut key; doubled, it is shown as
    // a plain character, so "Save & Close" has to go in as "Save && Close".
    return toQString(label).replace('&', "&&");
}

QLabel* addParagraph(QBoxLayout& column, const AString& name, ControlId id, const AString& text)
{
    // An empty text adds nothing and gives null, so callers check the result before they style it.
    // Otherwise the label itself is returned, even when it sits inside a scroller, so that font
    // and colour reach the text.
    if (text.empty())
        return nullptr;
    QLabel* label = namedControl(new QLabel, name, id);
    label->setTextFormat(Qt::PlainText);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    label->setWordWrap(true);
    label->setText(toQString(text).trimmed());
    // Both limits must hold for a text to be shown whole. Thirteen line breaks make 14 lines and
    // still fit; a fourteenth break, or a 1200th character, brings the scroller.
    if (label->text().count('\n') < mostUnscrolledLines && label->text().size() < mostUnscrolledCharacters) {
        column.addWidget(label);
        return label;
    }
    auto* scroller = new QScrollArea;
    // Lets the label follow the scroller's width, so that long lines wrap instead of running out
    // sideways.
    scroller->setWidgetResizable(true);
    scroller->setFrameShape(QFrame::NoFrame);
    scroller->setFixedHeight(mostUnscrolledLines * label->fontMetrics().lineSpacing());
    scroller->setWidget(label);
    column.addWidget(scroller);
    return label;
}

void addTexts(QBoxLayout& column, const TaskDialogTemplate& content)
{
    if (QLabel* heading = addParagraph(column, "heading", TaskControl::Heading, content.heading)) {
        QFont font = heading->font();
        font.setPointSizeF(font.pointSizeF() * taskHeadingScale);
        font.setBold(true);
        heading->setFont(font);
    }
    addParagraph(column, "text", TaskControl::Text, content.text);
    if (QLabel* details = addParagraph(column, "details", TaskControl::Details, content.details))
        details->setForegroundRole(QPalette::PlaceholderText);
}

void addLinks(QBoxLayout& column, const Arr<TaskDialogTemplate::Link>& links)
{
    int number = 0;
    for (const auto& link : links) {
        auto* button = new QPushButton(withoutMnemonic(link.label));
        button->setStyleSheet("border: none; color: palette(link); text-decoration: underline;");
        button->setCursor(Qt::PointingHandCursor);
        // Push buttons in a QDialog are auto-default, so a focused link would take Enter for
        // itself. Without this, Enter would follow the link instead of pressing the default
        // button.
        button->setAutoDefault(false);
        // Names count from 1 but ids from 0: the second link is "link2" with id 201, which
        // onControl turns back into index 1.
        namedControl(button, AString::format("link%d", number + 1), TaskControl::FirstLink + number);
        column.addWidget(button, 0, Qt::AlignLeft);
        ++number;
    }
}

void addChoices(QBoxLayout& column, const Arr<TaskDialogTemplate::Choice>& choices)
{
    // The position of a choice becomes its answer: the third gets Choice1 + 2. This relies on the
    // choice values in ButtonId being consecutive.
    int id = ButtonId::Choice1;
    for (const auto& choice : choices) {
        auto* button = new QCommandLinkButton(withoutMnemonic(choice.label), toQString(choice.explanation));
        button->setIcon(loadIcon("choice"));
        column.addWidget(namedControl(button, TaskDialogTemplate::buttonName(id), id));
        ++id;
    }
}

QLayout* makeButtonRow(const TaskDialogTemplate& content)
{
    auto* row = new QHBoxLayout;
    if (!content.checkBox.empty())
        row->addWidget(namedControl(new QCheckBox(withoutMnemonic(content.checkBox)), "check", TaskControl::Check));
    row->addStretch();
    for (int id : content.buttons) {
        const AString name = TaskDialogTemplate::buttonName(id);
        // The button name picks the caption: "cancel" loads IDS_BUTTON_CANCEL. A template can
        // therefore only use buttons that have a string under their upper-case name.
        const std::string label = "IDS_BUTTON_" + name.asUpper().utf8();
        row->addWidget(
            namedControl(new QPushButton(toQString(AString::loadString(ResourceId(label.c_str())))), name, id));
    }
    return row;
}

} // namespace

TaskDialogWindow::TaskDialogWindow(AString name, TaskDialogTemplate content)
    : ADialog(std::move(name)), m_content(std::move(content))
{
}

int TaskDialogWindow::ask()
{
    const int answer = doModal();
    if (answer != ButtonId::Failed)
        return answer;
    FYI::reportError("There is no screen for the dialog " + describe(), JournalErrorSeverity::Severe);
    // The same answer that Esc gives, so a caller needs no case of its own for a dialog that was
    // not shown.
    return m_content.harmlessAnswer();
}

int TaskDialogWindow::repeatAnswer(int buttonId)
{
    // With journal input waiting, the answer has to come through the dialog. Otherwise nothing is
    // shown, and the button's name is recorded as if it had been pressed.
    if (journalHasInput())
        return ask();
    recordInput(TaskDialogTemplate::buttonName(buttonId));
    return buttonId;
}

AString TaskDialogWindow::describe() const
{
    // simplified() folds line breaks and runs of spaces into single spaces, which keeps the
    // description on one line, and drops the leading space left by an empty heading.
    return dialogName() + ": " + toAString(toQString(m_content.heading + " " + m_content.text).simplified());
}

QWidget* TaskDialogWindow::createWidget(QWidget* parent)
{
    auto* column = new QVBoxLayout;
    column->setSpacing(taskParagraphGap);
    // Gives the column a minimum width, as wrapped labels could otherwise settle for a much
    // narrower one.
    column->addStrut(taskTextWidth);
    addTexts(*column, m_content);
    addLinks(*column, m_content.links);
    addChoices(*column, m_content.choices);

    auto* body = new QHBoxLayout;
    body->setSpacing(taskIconGap);
    if (!m_content.icon.empty())
        body->addWidget(namedControl(new QLabel, "icon", TaskControl::Icon), 0, Qt::AlignTop);
    body->addLayout(column, 1);

    auto* window = new QDialog(parent);
    auto* page = new QVBoxLayout(window);
    page->setContentsMargins(taskPageMargins);
    // The window keeps to the size its contents ask for and cannot be resized by the user.
    page->setSizeConstraint(QLayout::SetFixedSize);
    page->addLayout(body);
    page->addSpacing(taskParagraphGap);
    page->addLayout(makeButtonRow(m_content));
    return window;
}

void TaskDialogWindow::onInitDialog()
{
    setTitle(ManageBranding::getReleaseCaptionNameNoQuillbar());
    control(TaskControl::Icon).setImage(m_content.icon);
    control(TaskControl::Check).setChecked(m_checked);
    // Hidden here rather than left out of createWidget, so that the control still exists under its
    // id and can be operated.
    for (int id : m_hiddenButtons)
        control(id).setVisible(false);

    // A template without choices needs at least one button, as front() has no meaning on an empty
    // list. The template's own default, if not 0, goes before this one.
    const int first = m_content.choices.empty() ? m_content.buttons.front() : ButtonId::Choice1;
    control(m_content.defaultButton != 0 ? m_content.defaultButton : first).setDefault();

    if (m_observer) {
        // The timer belongs to the dialog's widget and stops with it, so no tick arrives for a
        // closed window. The observer is not owned and has to outlive the dialog.
        auto* timer = new QTimer(widget());
        QObject::connect(timer, &QTimer::timeout, widget(), [this] { m_observer->onTimer(*this); });
        timer->start(observerTickMilliseconds);
    }
}

bool TaskDialogWindow::onControl(ControlId id)
{
    // An id below FirstLink wraps round to a huge unsigned number, so the one comparison with
    // size() below rules out both ends. Id 201 gives 1, while id 5 gives a value far beyond any
    // list.
    const auto link = static_cast<std::size_t>(id - TaskControl::FirstLink);
    if (id == TaskControl::Check) {
        m_checked = control(id).isChecked();
    } else if (id == ButtonId::Help) {
        ManageOnlineHelp::launchHelp(m_helpTopic);
    } else if (link < m_content.links.size()) {
        // Stored before the observer is told, because the observer gets the target through
        // getHyperlink(). Following a link does not end the dialog here.
        m_clickedLink = m_content.links[link].target;
        ATaskDialogObserver standard;
        (m_observer ? *m_observer : standard).onHyperlinkClicked(*this);
    } else {
        endDialog(id);
    }
    return true;
}

void TaskDialogWindow::onCancel()
{
    endDialog(m_content.harmlessAnswer());
}

void TaskDialogWindow::clickButton(int buttonId)
{
    // An observer may still ask for a press after the dialog has ended; that request is dropped.
    if (!hasEnded())
        operate(buttonId);
}

} // namespace tlv
