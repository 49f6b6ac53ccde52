/*
 * Turns clicks in a dialog bar into calls on a Listener, and shows the modes that the view's
 * traits allow. A click does not change the mode here by itself: m_mode moves only through
 * setMode, which also refreshes the buttons.
 */
#include "DynViewDialog.h"

#include "ShellMFC/Editing/Editor.h"

#include <algorithm>

namespace tlv {

namespace {

// A mode's button has the first id plus the mode, a direction's button the second plus the direction.
constexpr ControlId firstModeButton = 100, firstDirectionButton = 200;
constexpr ControlId saveViewButton = 300, resetViewButton = 301, closeDynViewButton = 302;

/// In the order in which the space bar goes through them.
constexpr DynViewMode dialogModes[] = {DynViewMode::Pan,       DynViewMode::Zoom,     DynViewMode::Rotate,
                                       DynViewMode::Dolly,     DynViewMode::Turn,     DynViewMode::ForwardBack,
                                       DynViewMode::ViewSlide, DynViewMode::ViewInOut};

} // namespace

DynViewDialog::DynViewDialog(Listener& listener, const ViewTraits& traits)
    : ADialogBar(ResourceId("Dialog_Talvo_DynviewMini")), m_listener(listener), m_traits(traits)
{
}

bool DynViewDialog::offers(DynViewMode mode) const
{
    switch (mode) {
    case DynViewMode::Pan:
    case DynViewMode::Zoom:
        return true;
    case DynViewMode::Rotate:
        return m_traits.rotationAllowed;
    case DynViewMode::ViewSlide:
    case DynViewMode::ViewRecenter:
        return m_traits.perspective && m_traits.cropped;
    // Reached by Dolly, Turn, ForwardBack and ViewInOut, and also by Mixed and None, which have no
    // button.
    default:
        return m_traits.perspective && m_traits.rotationAllowed;
    }
}

void DynViewDialog::setMode(DynViewMode mode)
{
    m_mode = mode;
    // A mode set while Shift or Ctrl is down counts as temporary, so m_chosenMode still holds the
    // one to return to.
    if (!Editor::shiftPressed() && !Editor::controlPressed())
        m_chosenMode = mode;
    onUpdateControls();
}

DynViewMode DynViewDialog::getNextMode() const
{
    // Compares enum values, so dialogModes must stay in ascending order. In an uncropped
    // perspective view that allows rotation, ForwardBack (5) leads to ViewInOut (8), as ViewSlide
    // (7) is not offered; after that the search ends and Pan comes round again.
    const auto next = std::find_if(std::begin(dialogModes), std::end(dialogModes),
                                   [this](DynViewMode mode) { return mode > m_mode && offers(mode); });
    return next == std::end(dialogModes) ? DynViewMode::Pan : *next;
}

DynViewDialog::ModifierModes DynViewDialog::getModifierModes() const
{
    // In the order control, shift, plain. Where rotation is not allowed, Shift leaves the chosen
    // mode in force.
    return {DynViewMode::Zoom, offers(DynViewMode::Rotate) ? DynViewMode::Rotate : m_chosenMode, m_chosenMode};
}

bool DynViewDialog::onControl(ControlId id)
{
    // These three ids are tested first because 300 to 302 would also pass the direction test
    // below. Of the rest, 203 becomes direction 3, Right, and 102 becomes mode 2, Rotate.
    if (id == closeDynViewButton)
        m_listener.onDlgCancelled();
    else if (id == resetViewButton)
        m_listener.resetTempDBViewChanges();
    else if (id == saveViewButton)
        m_listener.saveTempDBViewChanges();
    else if (id >= firstDirectionButton)
        m_listener.onDlgDirectionButton(DynViewDirection(id - firstDirectionButton));
    else
        m_listener.setMode(DynViewMode(id - firstModeButton));
    return true;
}

void DynViewDialog::onUpdateControls()
{
    for (const DynViewMode mode : dialogModes) {
        DialogControl button = control(firstModeButton + int(mode));
        button.setVisible(offers(mode));
        if (mode == m_mode)
            button.setChecked(true);
    }
    // ViewRecenter is not in dialogModes, so the loop above does not reach its button.
    control(firstModeButton + int(DynViewMode::ViewRecenter)).setVisible(offers(DynViewMode::ViewRecenter));
    // Every move of a walkthrough is saved as it is made.
    for (const ControlId id : {saveViewButton, resetViewButton})
        control(id).setVisible(!m_traits.walkthrough);

    // True for Pan, Rotate, Dolly and Turn; the range relies on the enum's order.
    const bool hasSteps = m_mode == DynViewMode::Pan || (m_mode >= DynViewMode::Rotate && m_mode <= DynViewMode::Turn);
    for (int direction = 0; direction <= int(DynViewDirection::Backward); ++direction)
        control(firstDirectionButton + direction).setEnabled(hasSteps);
}

} // namespace tlv
