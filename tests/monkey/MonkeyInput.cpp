/*
 * Picks pixels worth pointing at in the active view and sends them to ManageWorkstationInput as
 * mouse and keyboard input. The pointOf methods find points of the model, the aim methods turn
 * such points into pixels of the page, and the gestures send those as moves, presses and releases.
 * A drag may end with the left button still down, so click and dragFrom first look for a held
 * button and then do no more than release it. Random choices come from m_dice.
 */
#include "Monkey.h"

#include "Bedrock/Resources/CommandIds.h"
#include "DrawKernel/Nodes/GRep.h"
#include "DrawKernel/View/GScene.h"
#include "DrawKernel/View/GView.h"
#include "ShellMFC/Editing/ManageEditing.h"
#include "ShellMFC/Input/ManageWorkstationInput.h"
#include "ShellMFC/Views/CanvasInterface.h"
#include "TalvoDB/Document/ADocument.h"
#include "TalvoDB/Selection/ModScopeProjectionDB.h"
#include "TalvoDB/Selection/Selection.h"
#include "TalvoHost/Replay/Replay.h"

#include <algorithm>
#include <cmath>

namespace tlv {
namespace {

using enum MouseEvent::Kind;

// The farthest that near strays from its start, in pixels along each axis. With 40, a start at u =
// 300 gives a u within 260 to 340.
constexpr int shortReach = 40;
constexpr int longReach = 700;

ManageWorkstationInput& input()
{
    return ManageWorkstationInput::instance();
}

// Needs an active canvas, as the pointers are dereferenced without a test. showsOnScreen and aimAt
// look for the canvas before they come here.
const GView& activeView()
{
    return *ManageEditing::instance().getActiveCanvas()->getGView();
}

/// The elements of the model that the active view shows, or else its grips and other transient ones.
Arr<ElementId> shownElements(bool transient)
{
    const ADocument* document = ManageEditing::instance().getActiveDocument();
    if (!document)
        return {};
    Arr<ElementId> ids;
    for (const auto& [id, entry] : activeView().scene().entries()) {
        if (const Element* element = document->getElement(id); element && element->isTransient() == transient)
            ids.push_back(id);
    }
    // Sorted by id, so that the same roll picks the same element whatever order the scene keeps
    // its entries in.
    std::ranges::sort(ids);
    return ids;
}

struct Control {
    CoreId command;
    Outline outline;
};

/// The controls in a group and the groups within it, where they are in the view: the instances of symbols are left out.
void collectControls(const GGroup& group, Arr<Control>& controls)
{
    for (const GNodePtr& node : group.subNodes()) {
        if (node->commandId() != 0)
            controls.push_back({CoreId(node->commandId()), node->outline()});
        // The type is compared as well as the cast, so that only plain groups are entered. A group
        // with a command of its own is gathered above and still searched for the controls within
        // it.
        if (const auto* inner = node->as<GGroup>(); inner && node->getGNodeType() == GNodeType::Group)
            collectControls(*inner, controls);
    }
}

/// The boxes of the nodes that are not groups, in a group and the groups within it.
void collectParts(const GGroup& group, Arr<Outline>& parts)
{
    for (const GNodePtr& node : group.subNodes()) {
        // A group of another type is not entered but counts as one part with its whole box. An
        // empty plain group adds nothing.
        if (const auto* inner = node->as<GGroup>(); inner && node->getGNodeType() == GNodeType::Group)
            collectParts(*inner, parts);
        else
            parts.push_back(node->outline());
    }
}

bool isOnScreen(const XYZ& point)
{
    const GView& view = activeView();
    const XYZ page = view.localToPage(point);
    // The left and top edges belong to the view, the right and bottom ones do not: with a width of
    // 800, x may be 0 but not 800.
    return page.x >= 0 && page.x < view.width() && page.y >= 0 && page.y < view.height();
}

} // namespace

bool Monkey::showsOnScreen(const XYZ& point) const
{
    return ManageEditing::instance().getActiveCanvas() && isOnScreen(point);
}

std::optional<XYZ> Monkey::pointOfAGrip()
{
    return pointOfAGripWhere([](const Element&) { return true; });
}

// Gives a point of the model that may lie off the screen; aimAt then falls back to a random pixel.
std::optional<XYZ> Monkey::pointOfAGripWhere(const std::function<bool(const Element&)>& wanted)
{
    Arr<ElementId> grips = shownElements(true);
    const ADocument* document = ManageEditing::instance().getActiveDocument();
    // Without a document the list is empty, so the test that dereferences it never runs.
    std::erase_if(grips, [&](ElementId id) { return !wanted(*document->getElement(id)); });
    if (grips.empty())
        return std::nullopt;
    return activeView().scene().find(m_dice.pick(grips))->outline().center();
}

std::optional<XYZ> Monkey::pointOfAnElement()
{
    const Arr<ElementId> elements = shownElements(false);
    if (elements.empty())
        return std::nullopt;
    // The middle of its box, or halfway between two corners: an element that is only a frame lies there.
    const Outline box = activeView().scene().find(m_dice.pick(elements))->outline();
    // Two rolls of the same corner give that corner, two ends of an edge give its middle: (0, 0,
    // 0) and (10, 0, 0) give (5, 0, 0).
    const XYZ corner = box.corner(m_dice.below(8));
    return m_dice.oneIn(2) ? box.center() : (corner + box.corner(m_dice.below(8))) / 2;
}

std::optional<UV> Monkey::aimAtAnUnusualElement()
{
    // Of the elements that the view shows, one of the class that has been aimed at least, where the view shows it.
    const ADocument* document = ManageEditing::instance().getActiveDocument();
    Arr<ElementId> elements = shownElements(false);
    const auto timesAimedAt = [&](ElementId id) { return m_classesAimedAt[document->getElement(id)->getClassName()]; };
    // What is off the screen goes before the least count is taken, or a class that cannot be
    // reached could set it and leave nothing to choose.
    std::erase_if(elements,
                  [&](ElementId id) { return !isOnScreen(activeView().scene().find(id)->outline().center()); });
    if (elements.empty())
        return std::nullopt;
    // With classes aimed at 3, 1 and 1 times, the least is 1 and the elements of the first class
    // drop out. A class not met before counts as 0 and so comes first.
    const int least = timesAimedAt(std::ranges::min(elements, {}, timesAimedAt));
    std::erase_if(elements, [&](ElementId id) { return timesAimedAt(id) > least; });
    const ElementId chosen = m_dice.pick(elements);
    ++m_classesAimedAt[document->getElement(chosen)->getClassName()];
    return aimAtAPartOf(chosen);
}

// Leaves m_classesAimedAt as it is, so aiming for a purpose does not change which class counts as
// unusual.
std::optional<UV> Monkey::aimAtAShownElementWhere(const std::function<bool(const Element&)>& wanted)
{
    const ADocument* document = ManageEditing::instance().getActiveDocument();
    Arr<ElementId> elements = shownElements(false);
    std::erase_if(elements, [&](ElementId id) {
        return !wanted(*document->getElement(id)) || !isOnScreen(activeView().scene().find(id)->outline().center());
    });
    if (elements.empty())
        return std::nullopt;
    return aimAtAPartOf(m_dice.pick(elements));
}

std::optional<UV> Monkey::aimAtTheSelection()
{
    // What a user has just selected, or what a mode selected for them, is what they ask the context menu about.
    ADocument* document = ManageEditing::instance().getActiveDocument();
    const Selection* selection = document ? ModScopeProjectionDB::getInstance()->getSelection(document) : nullptr;
    Arr<ElementId> selected;
    for (const ElementId id : selection ? selection->getSelectedElements() : Arr<ElementId>()) {
        // A selected element need not be in the scene of this view, so the entry is tested before
        // its outline is read.
        if (const GSceneEntry* entry = activeView().scene().find(id); entry && isOnScreen(entry->outline().center()))
            selected.push_back(id);
    }
    if (selected.empty())
        return std::nullopt;
    return aimAtAPartOf(m_dice.pick(selected));
}

// The element must be in the scene of the active view, as its entry is dereferenced untested. The
// callers here have also checked that the middle of its box is on the screen, so the fallback for
// an element without visible parts still hits the box.
UV Monkey::aimAtAPartOf(ElementId shown)
{
    // A part of what it shows: the middle of its box may well lie outside a path or a frame.
    const GSceneEntry& entry = *activeView().scene().find(shown);
    Arr<Outline> parts;
    if (entry.rep)
        collectParts(*entry.rep, parts);
    std::erase_if(parts, [](const Outline& part) { return !isOnScreen(part.center()); });
    return aimAt(parts.empty() ? entry.outline().center() : m_dice.pick(parts).center());
}

std::optional<UV> Monkey::aimAtAnUnusualControl()
{
    // Of the controls that the view shows, the grips and texts of elements among them, one of those whose commands
    // have run least.
    Arr<Control> controls;
    for (const auto& [id, entry] : activeView().scene().entries()) {
        if (entry.rep)
            collectControls(*entry.rep, controls);
    }
    std::erase_if(controls, [](const Control& control) { return !isOnScreen(control.outline.center()); });
    if (controls.empty())
        return std::nullopt;
    const auto ran = [this](const Control& control) { return timesRun(control.command); };
    // Nothing is counted here, unlike in aimAtAnUnusualElement: the choice goes by how often the
    // commands ran, not by how often they were aimed at.
    const int least = ran(std::ranges::min(controls, {}, ran));
    std::erase_if(controls, [&](const Control& control) { return ran(control) > least; });
    const Outline& outline = m_dice.pick(controls).outline;
    // Only the centre was checked to be on the screen. A corner outside it makes aimAt choose any
    // pixel.
    return aimAt(m_dice.oneIn(3) ? outline.corner(m_dice.below(8)) : outline.center());
}

UV Monkey::aim()
{
    // Where grips are shown, half of the aims go to a grip, 1/2 × 1/6 = 1/12 to any pixel and the
    // other 5/12 to an element. Without grips it is 1/6 and 5/6, as an empty grip passed on means
    // anywhere.
    const std::optional<XYZ> grip = m_dice.oneIn(2) ? pointOfAGrip() : std::nullopt;
    return aimAt(grip || m_dice.oneIn(6) ? grip : pointOfAnElement());
}

/// Anywhere, for a target that the view does not show.
UV Monkey::aimAt(const std::optional<XYZ>& target)
{
    if (!ManageEditing::instance().getActiveCanvas())
        return {};
    const GView& view = activeView();
    if (target && isOnScreen(*target)) {
        const XYZ page = view.localToPage(*target);
        return {std::round(page.x), std::round(page.y)};
    }
    return {double(m_dice.below(view.width())), double(m_dice.below(view.height()))};
}

UV Monkey::near(const UV& pixel, int reach)
{
    // The result is not held within the view, so a drag can leave it: u = 10 with a reach of 40
    // may give -30. Braces are evaluated from left to right, which fixes the order of the two
    // rolls.
    return {pixel.u + m_dice.between(-reach, reach), pixel.v + m_dice.between(-reach, reach)};
}

unsigned Monkey::modifiers()
{
    // Rolled in a statement of its own because the operands of | have no fixed order; one seed
    // must always give the same keys. Neither key is held in 4/5 × 9/10 = 72% of the calls.
    const unsigned control = m_dice.oneIn(5) ? MouseEvent::Control : 0u;
    return control | (m_dice.oneIn(10) ? MouseEvent::Shift : 0u);
}

void Monkey::mouse(MouseEvent::Kind kind, const UV& pixel, unsigned modifiers)
{
    input().mouse(kind, pixel, modifiers);
    noteEditor();
}

void Monkey::hover()
{
    if (m_dice.oneIn(8))
        input().mouseLeave();
    else
        mouse(Move, aim(), modifiers());
}

void Monkey::click()
{
    if (input().isHeld(MouseEvent::LeftButton))
        return releaseButtons();
    // A click where the cursor already is takes what Tab has stepped to.
    const bool moves = !m_dice.oneIn(6);
    // Without a move the press must come at the last position, or it would not take what is under
    // the cursor there. The modifiers are rolled once, so that press and release agree.
    const UV pixel = moves ? aim() : input().lastPosition();
    const unsigned held = modifiers();
    if (moves)
        mouse(Move, pixel, held);
    mouse(LButtonDown, pixel, held);
    mouse(LButtonUp, pixel, held);
}

void Monkey::doubleClick()
{
    // The click gives the first press and release, so the input sees down, up, double click, up.
    click();
    mouse(LButtonDblClk, input().lastPosition());
    mouse(LButtonUp, input().lastPosition());
}

void Monkey::rightClick()
{
    const std::optional<UV> onTheSelection = m_dice.oneIn(3) ? aimAtTheSelection() : std::nullopt;
    const UV pixel = onTheSelection ? *onTheSelection : aim();
    for (const MouseEvent::Kind kind : {Move, RButtonDown, RButtonUp})
        mouse(kind, pixel);
}

void Monkey::drag()
{
    dragFrom(aim());
}

void Monkey::selectAndPullAGrip()
{
    run(Cmd::Modify);
    pauseBetweenActions();
    click();
    pauseBetweenActions();
    // Looked for after the click, so that grips which the click brought up are among the choices.
    // If there are none, the gesture ends as a click.
    if (const std::optional<XYZ> grip = pointOfAGrip())
        dragFrom(aimAt(grip));
}

void Monkey::dragFrom(const UV& start)
{
    if (input().isHeld(MouseEvent::LeftButton))
        return releaseButtons();
    const unsigned held = modifiers();
    mouse(Move, start, held);
    mouse(LButtonDown, start, held);
    const int reach = m_dice.oneIn(3) ? longReach : shortReach;
    // Each move is measured from the start and not from the move before, so three short moves
    // still end within 40 pixels of it on each axis.
    for (int moves = m_dice.between(1, 3); moves > 0; --moves)
        mouse(Move, near(start, reach), held);
    // Now and then the next steps come in the middle of the drag.
    if (!m_dice.oneIn(6))
        releaseButtons();
}

void Monkey::releaseButtons()
{
    if (input().isHeld(MouseEvent::LeftButton))
        mouse(LButtonUp, input().lastPosition());
}

void Monkey::navigate()
{
    const UV start = aim();
    // Sent directly, as the mouse method has no parameter for the turn of the wheel. It is one
    // notch one way or two the other.
    if (m_dice.oneIn(2))
        return input().mouse(Wheel, start, 0, MouseEvent::wheelNotch * (m_dice.oneIn(2) ? 1 : -2));
    const UV end = near(start, shortReach);
    // Shift is held in 1/2 + 1/2 × 1/10 = 55% of these drags.
    const unsigned held = m_dice.oneIn(2) ? MouseEvent::Shift : modifiers();
    mouse(Move, start, held);
    mouse(m_dice.oneIn(3) ? MButtonDblClk : MButtonDown, start, held);
    mouse(Move, end, held);
    mouse(MButtonUp, end, held);
}

void Monkey::pressKey()
{
    // Repeats are weights: of ten entries Tab has three and Escape two, so they come up in 30% and
    // 20% of the presses.
    static constexpr unsigned keys[] = {Char::Tab,   Char::Tab,   Char::Tab,       Char::Escape, Char::Escape,
                                        Char::Enter, Char::Space, Char::Backspace, '3',          'a'};
    const unsigned key = m_dice.pick(keys);
    input().character(key, modifiers());
}

void Monkey::pressMetaKey()
{
    static constexpr unsigned keys[] = {MetaKey::Shift, MetaKey::Control, MetaKey::Left,       MetaKey::Up,
                                        MetaKey::Right, MetaKey::Down,    MetaKey::NumpadLeft, MetaKey::NumpadUp};
    const unsigned key = m_dice.pick(keys);
    const unsigned held = modifiers();
    // The release follows at once with the same modifiers, so no key stays down for the next step.
    input().metaKey(key, true, held);
    input().metaKey(key, false, held);
}

void Monkey::typeText()
{
    // Only printable ASCII is sent. The bytes of any other UTF-8 character fall outside the range,
    // so "é5" types just 5. Enter follows even when nothing was typed.
    for (const char character : m_dice.text().utf8()) {
        if (character >= ' ' && character <= '~')
            input().character(character);
    }
    input().character(Char::Enter);
    noteEditor();
}

} // namespace tlv
