/*
 * Builds a column of buttons whose clicks run view commands through ManageEditing, and keeps it in
 * step with the program. refresh runs when commands are refreshed, and also on idle if m_outdated
 * says that the view has changed since the last time.
 */
#include "NavigationBar.h"

#include "Bedrock/Resources/CommandIds.h"
#include "ShellMFC/Application/ApplicationEvents.h"
#include "ShellMFC/Application/Artwork.h"
#include "ShellMFC/Editing/ManageEditing.h"
#include "ShellMFC/Qt/QtText.h"
#include "TalvoKestrixImpl.h"

#include <QToolButton>
#include <QVBoxLayout>

namespace tlv {

namespace {

constexpr QSize navigationIconSize{20, 20};

struct NavigationButton {
    CoreId command;
    const char* icon;
    /// Whether the button goes, rather than greys, while its command is disabled.
    bool comesAndGoes = false;
};

// From top to bottom. A command may occur only once, since the buttons are kept in a map by
// command.
constexpr NavigationButton navigationButtons[] = {
    {Cmd::DynamicZoom, "wheel"},          {Cmd::ZoomWindow, "zoom-window"},    {Cmd::ZoomToFit, "zoom-fit"},
    {Cmd::PreviousView, "zoom-previous"}, {Cmd::DynamicRotate, "orbit", true}, {Cmd::FirstPerson, "walk", true},
    {Cmd::PanActiveView, "pan", true},
};

} // namespace

NavigationBar::NavigationBar(Canvas& canvas, QWidget& parent) : QFrame(&parent), m_canvas(canvas)
{
    m_connections.push_back(observe<const CommandsRefreshedEvent>([this](const auto&) { refresh(); }));
    // Only marks the bar, so that many view changes in a row cost one refresh at the next idle
    // event.
    m_connections.push_back(canvas.viewChanged.connect([this] { m_outdated = true; }));
    m_connections.push_back(observe<const IdleEvent>([this](const auto&) {
        if (m_outdated)
            refresh();
    }));

    setObjectName("navigationBar");
    setCursor(Qt::ArrowCursor);
    // Keeps mouse events on the bar from passing on to the parent widget.
    setAttribute(Qt::WA_NoMousePropagation);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(2, 2, 2, 2);
    column->setSpacing(1);
    for (const NavigationButton& button : navigationButtons)
        addButton(button.command, button.icon);

    // Becomes the parent's own layout, so the parent must not have one already. Without
    // SetNoConstraint the bar's size would set a minimum size for the parent.
    auto* corner = new QVBoxLayout(&parent);
    corner->setSizeConstraint(QLayout::SetNoConstraint);
    corner->addWidget(this, 0, Qt::AlignTop | Qt::AlignRight);
    hide();
}

void NavigationBar::addButton(CoreId command, const char* icon)
{
    // Created without a parent; adding it to the layout below makes the bar its owner.
    auto* button = m_buttons[command] = new QToolButton;
    button->setIcon(loadIcon(icon));
    button->setIconSize(navigationIconSize);
    button->setAutoRaise(true);
    // A click leaves the keyboard focus where it was.
    button->setFocusPolicy(Qt::NoFocus);
    // Keeps the first line and drops the mnemonic marks: "&Pan\nMoves the view" becomes "Pan".
    button->setToolTip(toQString(command.getCoreString()).section('\n', 0, 0).remove('&'));
    connect(button, &QToolButton::clicked, this, [command] { ManageEditing::instance().executeCommand(command); });
    layout()->addWidget(button);
}

void NavigationBar::setSelected(CoreId command, bool selected)
{
    QToolButton& button = *m_buttons.at(command);
    // Must come before setChecked, which Qt ignores on a button that is not checkable. An
    // unselected button is not checkable, so a click does not toggle it.
    button.setCheckable(selected);
    button.setChecked(selected);
}

void NavigationBar::refresh()
{
    m_outdated = false;
    // Commands go to the active view, so only its bar means anything.
    setVisible(TalvoKestrixImpl::getNavBarVisible() && m_canvas.isActive());
    // isHidden looks at the bar's own flag, so the buttons are updated even while a parent is not
    // shown.
    if (isHidden())
        return;
    for (const NavigationButton& row : navigationButtons) {
        const bool enabled = ManageEditing::instance().isCommandEnabled(row.command);
        m_buttons[row.command]->setEnabled(enabled);
        m_buttons[row.command]->setVisible(enabled || !row.comesAndGoes);
    }
}

} // namespace tlv
