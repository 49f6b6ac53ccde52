// The Offset command: moves or copies a picked wall sideways.

#include "Bedrock/Resources/CommandIds.h"
#include "DrawKernel/Nodes/GCurve.h"
#include "DrawKernel/Nodes/GRep.h"
#include "DrawKernel/Picks/PickFilter.h"
#include "ModelTool.h"
#include "ShellMFC/Editing/ActionUI.h"
#include "TalvoDB/Building/BuildingParams.h"
#include "TalvoDB/Building/Wall.h"
#include "TalvoDB/Document/ADocument.h"
#include "TalvoDB/Elements/ElementTransform.h"
#include "TalvoDB/Failures/FailureMessage.h"
#include "TalvoUI/Commands/ACommandRegistrar.h"
#include "TalvoUI/Dialog/OffsetToolDBar.h"
#include "TalvoUI/Editors/Pick/PickEditor.h"
#include "TalvoUI/ModScope/SelectionUIOptions.h"
#include "TalvoUI/Options/ModifyUIOptions.h"

namespace tlv {
namespace {

const AString offsetTransactionName = registerTransaction("OffsetTool");

constexpr FailureDefinitionId cannotOffsetPinnedWall{"Failure_CannotOffsetPinnedWall"};
constexpr FailureDefinitionId offsetTooFar{"Failure_OffsetTooFar"};

class WallFilter final : public PickFilter {
public:
    bool allowElement(const Element* element) override { return isKind<Wall>(element); }
};

/// A wall like `wall`, but without its doors, windows and corners.
Owner<Wall> shiftedCopyOf(const Wall& wall, const XYZ& shift)
{
    const Segment line{wall.getLine().start + shift, wall.getLine().end + shift};
    auto copy = std::make_unique<Wall>(wall.getTypeId(), wall.getLevelId(), line, wall.getHeight());
    // The constructor doesn't take these values, so they are carried over one by one. A further
    // wall property that copies should keep has to be added here.
    copy->setBaseOffset(wall.getBaseOffset());
    copy->setGableHeight(wall.getGableHeight());
    copy->setDesignOptionId(wall.getDesignOptionId());
    return copy;
}

/// Numerically, one click picks the wall and its side. Graphically, a second click says how far.
/// Each offset is an undo step, and the tool goes on until it is cancelled.
class OffsetTool final : public PickEditor {
public:
    OffsetTool(ADocument* document, ModifyUIOptions& options)
        : PickEditor(&m_filter),
          m_distance(options.getOffset_Offset(document)),
          m_bar(document, &m_distance, AllowedValues::Positive, options.getOffset_Copy_FW(),
                options.getOffset_GraphicsMode_FW(), true)
    {
        setTarget(GTarget::Element);
    }

    ResourceId statusPrompt() const override
    {
        if (!m_bar.isInGraphMode())
            return ResourceId("IDS_OFFSET_PROMPT_SIDE");
        return chosenWall() ? ResourceId("IDS_OFFSET_PROMPT_POINT") : ResourceId("IDS_OFFSET_PROMPT_WALL");
    }

    EditorResult onLoadEditor() override { return m_bar.createBar() ? EditorResult::Continue : EditorResult::NoChange; }

    /// A distance that has just been typed stays when the click that uses it goes to another view.
    bool restartOnViewSwitch() const override { return false; }
    // The picked wall is dropped, while the typed distance stays in the bar.
    void onViewSwitch(DBView*) override { choose(nullptr); }

    bool onCommand(CoreId command, EditorResult*) override
    {
        if (!isModeCommand(command))
            return false;
        // A change of mode starts again without a wall. Otherwise a wall picked graphically would
        // leave pre-highlighting switched off in numerical mode.
        choose(nullptr);
        return true;
    }

    bool onUpdateCommand(CoreId command, ActionUI* ui) override
    {
        if (isModeCommand(command))
            ui->enable();
        return isModeCommand(command);
    }

    EditorResult onMouseMove(MouseEvent* event) override
    {
        preview(proposal(*event));
        return EditorResult::Continue;
    }

    EditorResult onMouseLeave() override
    {
        preview(std::nullopt);
        return EditorResult::Continue;
    }

    EditorResult onLButtonUp(MouseEvent* event) override
    {
        // In graphical mode the first click just picks. A click beside any wall chooses null, so
        // the tool goes on waiting for one.
        if (m_bar.isInGraphMode() && !chosenWall()) {
            choose(wallUnderCursor());
            return EditorResult::Continue;
        }
        // The typed distance has to be committed before `proposal` reads `m_distance`. If that
        // fails, the click does nothing and the tool stays active.
        if (!m_bar.isInGraphMode() && failed(m_bar.commitEditBoxes(true)))
            return EditorResult::Continue;

        // The bar learns of the Control key before `usingMultipleNow` is asked, so that the answer
        // can take this click's key into account.
        m_bar.setOverriden(event->has(MouseEvent::Control));
        if (const std::optional<Offset> offset = proposal(*event)) {
            // This clears the preview and the choice before the model changes. `offset` is a
            // separate value and keeps its wall and shift.
            choose(nullptr);
            carryOut(*offset, m_bar.usingMultipleNow());
        }
        return EditorResult::Continue;
    }

private:
    // The wall pointer is borrowed from the document, so an offset is worked out afresh for each
    // event and not kept in a member.
    struct Offset {
        const Wall* wall;
        XYZ shift;
    };

    static bool isModeCommand(CoreId command)
    {
        return command == Cmd::OffsetGraphical || command == Cmd::OffsetNumerical;
    }

    // Looked up by id each time, so a wall deleted between the two clicks gives null and the tool
    // is back at its first step.
    const Wall* chosenWall() const { return getADocument()->getElement<Wall>(m_chosenWall); }

    const Wall* wallUnderCursor() const
    {
        const Pick* pick = getCurrentCandidate();
        return pick ? getADocument()->getElement<Wall>(pick->getElementId()) : nullptr;
    }

    void choose(const Wall* wall)
    {
        m_chosenWall = wall ? wall->getId() : ElementId();
        // Walls light up under the cursor while one is still to be picked, and no longer once the
        // second click is to give a distance.
        setPreHiliteEnabled(!wall);
        preview(std::nullopt);
    }

    // Both the preview and the click take their shift from here, so the wall lands where the
    // dashed line showed it.
    std::optional<Offset> proposal(const MouseEvent& event) const
    {
        const bool graphical = m_bar.isInGraphMode();
        const Wall* wall = graphical ? chosenWall() : wallUnderCursor();
        if (!wall)
            return std::nullopt;

        const Trf frame = wall->getFrame();
        const XYZ left = frame.yAxis;
        const std::optional<XYZ> point = pointAtElevation(event, frame.origin.z);
        // Just the part of the cursor's position across the wall counts. With `left` (0, 1, 0),
        // the frame's origin at zero and the cursor at (4, 2, 0), the dot product is 2 and the
        // shift is (0, 2, 0).
        if (graphical)
            return point ? std::optional(Offset{wall, left * left.dot(*point - frame.origin)}) : std::nullopt;

        // Seen from the side the cursor is on the near face, and the ground under it lies behind the wall.
        const double facing = -left.dot(event.direction);
        // Looking along (0, -1, 0) at a wall whose `left` is (0, 1, 0) gives a facing of 1, so the
        // wall moves towards the viewer. Looking straight down gives 0, and the point on the level
        // plane decides instead. Without such a point, facing is all there is to go by.
        const double side = std::abs(facing) > lengthTolerance || !point ? facing : left.dot(*point - frame.origin);
        // The side gives the sign and the bar's distance gives the size: a distance of 0.5 with a
        // side of -3 moves the wall by -0.5 along `left`.
        return Offset{wall, left * std::copysign(m_distance, side)};
    }

    void preview(const std::optional<Offset>& offset)
    {
        constexpr GStyle previewStyle{.line = Color::rgb(0x1f6fd0), .pattern = LinePattern::Dashed};
        // The previous line is withdrawn first, so dashed lines don't pile up, and an empty offset
        // leaves none.
        giveTmpDrawListToUndrawList();
        if (offset) {
            // The preview is raised to the foot of the wall: a shift of (0, 2, 0) with a base
            // elevation of 3 becomes (0, 2, 3).
            const XYZ shift = offset->shift.withZ(offset->wall->getBaseElevation());
            auto line = std::make_shared<GRep>(GObjectType::Annotation);
            line->setStyle(previewStyle);
            line->add<GLine>(offset->wall->getLine().start + shift, offset->wall->getLine().end + shift);
            lendToTmpDrawList(std::move(line));
        }
        dynamicRedrawRequest();
    }

    void carryOut(const Offset& offset, bool copy) const
    {
        ADocument& document = *getADocument();
        Transaction transaction(TransactionIdentity(offsetTransactionName), &document, Cmd::Offset);
        // The limit is on how far the moved start point lies from the origin, not on the length of
        // the shift.
        if ((offset.wall->getLine().start + offset.shift).length() > longestLength)
            document.postFailure(FailureMessage(offsetTooFar));
        else if (copy)
            document.addElement(shiftedCopyOf(*offset.wall, offset.shift));
        else if (SelectionUIOptions::elementSelectsAsPinned(&document, offset.wall))
            document.postFailure(FailureMessage(cannotOffsetPinnedWall));
        else
            transformElements(document, {offset.wall->getId()}, Trf::translation(offset.shift));
        transaction.commit();
        document.updateAllViews();
    }

    WallFilter m_filter;
    // Declared before `m_bar`, which receives its address during construction.
    double m_distance;
    OffsetToolDBar m_bar;
    // A default id means that no wall is chosen.
    ElementId m_chosenWall;
};

class OffsetHandler final : public ModelToolHandler {
public:
    std::shared_ptr<Editor> getEditor(const ACommandContext& context) const override
    {
        return std::make_shared<OffsetTool>(context.getADocument(), *ModifyUIOptions::getModifyUIOptions());
    }
};

const RegisteredHandler<OffsetHandler> offsetHandler{Cmd::Offset};

} // namespace
} // namespace tlv
