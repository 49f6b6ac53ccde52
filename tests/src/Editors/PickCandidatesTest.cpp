/*
 * Moves a simulated cursor over strokes drawn at known places, presses keys, and checks which
 * elements are offered, in what order, and when the offer ends. A test sets up the document,
 * places the cursor and reads preHilited(), the ids now highlighted; where tools matter, it starts
 * a probe editor first and configures it before the move. Two strokes at one place serve as the
 * basic setup: the newer is offered first unless a stronger rule applies, and Tab steps to the
 * next candidate. The sorting test skips the cursor and drives the comparator and the list
 * directly. A nested listener and a stub data server record what they are told, so that calls back
 * from the editor can be checked in order.
 */
#include "PickFixture.h"

#include "DrawKernel/Nodes/GFace.h"
#include "ShellMFC/Access/DLLAccess_TalvoUI.h"
#include "ShellMFC/Canvas/Canvas.h"
#include "ShellMFC/Editing/ListenDimHpr.h"
#include "ShellMFC/Navigation/TalvoKestrixImpl.h"
#include "SnagLib/SnapOverride.h"
#include "TalvoDB/Categories/BuiltInCategories.h"
#include "TalvoDB/Elements/ElementType.h"
#include "TalvoDB/ExternalData/ExternalDataTypeManager.h"
#include "TalvoDB/Naming/NamingHelper.h"
#include "TalvoDB/Picking/PickRules.h"
#include "TalvoDB/Selection/SelectionFacts.h"
#include "TalvoUI/Editors/Pick/Candidates.h"
#include "TalvoUI/Editors/Pick/PickFilters.h"
#include "TestBase/TestJournal.h"

namespace tlv {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using PickCandidatesTest = PickTest;

// In each case the newer stroke wins at first, then a single change must put the older one in
// front. The category rows form a chain: window before door before wall before grid before level.
TEST_F(PickCandidatesTest, EachKeyOfTheOrderOutweighsAge)
{
    using Setup = std::function<void(Element & older, Element & newer)>;
    const auto categories = [](ElementId first, ElementId second) -> Setup {
        // Captures by value, because the returned closure outlives the parameters first and
        // second.
        return [=](Element& older, Element& newer) {
            older.setCategoryId(first);
            newer.setCategoryId(second);
        };
    };
    // Rows that leave out notBefore get nullptr, which skips the journal check at the end of the
    // loop.
    const struct {
        const char* rule;
        Setup putOlderFirst;
        const char* notBefore = nullptr; ///< The version of journals in which the rule does not hold.
    } cases[] = {
        {"wall, grid", categories(CAT_Walls, CAT_Grids), "1.400"},
        {"grid, level", categories(CAT_Grids, CAT_Levels)},
        {"door, wall", categories(CAT_Doors, CAT_Walls)},
        {"window, door", categories(CAT_Windows, CAT_Doors)},
        {"wall, topography", categories(CAT_Walls, CAT_Topography)},
        {"base point", categories(CAT_ProjectBasePoint, CAT_Doors)},
        {"analytical", categories(CAT_Site, CAT_AnalyticalMember)},
        {"mass", categories(CAT_Mass, CAT_MassFloor)},
        {"rank", [](Element&, Element& newer) { newer.setFact(elementPickRank, 1); }, "1.780"},
        {"detail", [](Element& older, Element&) { older.setFact(SelectionFacts::isDetailPresentation, true); }},
        {"nearer",
         [](Element& older, Element&) {
             // The older stroke is raised along z and so wins by depth, although the newer one
             // still lies at the same x and y.
             older.move({0, 0, 1});
         }},
        {"closer to the cursor",
         [](Element&, Element& newer) {
             // The cursor stays on the line of the older stroke, at distance 0, while the newer
             // one lies 0.4 away and is still close enough to have been a rival.
             newer.move({0, 0.4, 0});
         }},
    };
    double y = -40;
    for (const auto& [rule, putOlderFirst, notBefore] : cases) {
        // Each case gets its own row, at y = -35, then -30 and so on, so the strokes left by
        // earlier cases stay out of reach.
        const XYZ place{0, y += 5, 0};
        const ElementId older = addStroke(place);
        const ElementId newer = addStroke(place);
        moveTo(place);
        EXPECT_THAT(preHilited(), ElementsAre(newer)) << rule;

        edit([&, &setup = putOlderFirst] { setup(*document().getElement(older), *document().getElement(newer)); });
        moveTo(place + XYZ{1, 0, 0});
        EXPECT_THAT(preHilited(), ElementsAre(older)) << rule;
        if (notBefore) {
            // Lives to the end of this block, so the next case is judged by the current rules
            // again.
            const PlayedJournal old("", notBefore);
            moveTo(place);
            EXPECT_THAT(preHilited(), ElementsAre(newer)) << rule;
        }
    }
}

// Compares the whole ordered list of picks with a string. The order of the arguments to setTarget
// is not the order of the result: CutEdge, Element, Edge gives "whole 1 2", with the cut edge
// last.
TEST_F(PickCandidatesTest, TargetsAndPreferencesOrderThePicksOfOneElement)
{
    // At the origin: an edge 1, a cut edge 2, the end of a line 3, a point 4 and a selectable part 5.
    DrawnElement& element = add<DrawnElement>([](GRep& graphics) {
        graphics.add<GEdge>(Edge{{{-4, 0, 0}, {4, 0, 0}}}).setTag(1);
        graphics.add<GLine>(XYZ{-4, 0, 0}, XYZ{4, 0, 0}).setTag(2).setFlag(GNodeFlag::Cut);
        graphics.add<GLine>(XYZ(), XYZ{0, 4, 0}).setTag(3);
        graphics.add<GPoint>(XYZ()).setTag(4);
        GGroup& part = graphics.add<GGroup>();
        // The line inside the group carries no tag, so a pick of this part is named by the group's
        // 5.
        part.setTag(5).setFlag(GNodeFlag::SubElement);
        part.add<GLine>(XYZ(), XYZ{0, -4, 0});
    });
    using enum GTarget;
    using Setup = std::function<void(ProbePickEditor&)>;
    // Read the rows against each other: the three targets named Reference with a preference differ
    // from the plain "4 3 1 3end" only in what moves forward. Preferring end points lifts 3end to
    // the front, and adding GPoints puts point 4 ahead of it again.
    const std::pair<Setup, const char*> cases[] = {
        {[](auto& e) { e.setTarget(Edge, Element); }, "1 whole"},
        {[](auto& e) { e.setTarget(CutEdge, Element, Edge); }, "whole 1 2"},
        {[](auto& e) { e.setTarget(Reference); }, "4 3 1 3end"},
        {[](auto& e) { e.setTarget(Reference), e.setPreferEdges(true); }, "1 4 3 3end"},
        {[](auto& e) { e.setTarget(Reference), e.setPreferEndPoints(true); }, "3end 4 3 1"},
        {[](auto& e) { e.setTarget(Reference), e.setPreferEndPoints(true), e.setPreferGPoints(true); }, "4 3end 3 1"},
        {[](auto& e) { e.setTarget(Control, Element, SubElement); }, "whole 5"},
        {[](auto& e) { e.setTarget(Control, Element, SubElement), e.setShouldTuckElemPick(true); }, "5 whole"},
    };
    edit([&] { element.setFact(followsOwnParts, true); });
    for (const auto& [setUp, expected] : cases) {
        // A new probe per case keeps the preferences of one row from leaking into the next.
        ProbePickEditor& editor = startProbe();
        setUp(editor);
        moveTo({});
        Arr<const Pick*> picks;
        editor.getCandidates(&picks, false);
        Arr<AString> names;
        for (const Pick* pick : picks) {
            // A whole element has no tag to show. A pick with a parameter is a spot on the line,
            // so tag 3 can appear twice, as "3" and as "3end".
            names.push_back(pick->isWholeElement() ? "whole" : AString::number(pick->getLastTag()));
            names.back() += pick->getParameter() ? "end" : "";
        }
        EXPECT_EQ(AString::join(names, " ").utf8(), expected);
    }
}

// With a tolerance of 9, strokes 0 and 5 count as equally deep, and so do 5 and 10, so age decides
// both pairs. Strokes 0 and 10 differ by 10, so depth decides, the other way round. Such a
// relation is no strict weak ordering, which std::sort requires, so the list's sort must cope
// without one.
TEST_F(PickCandidatesTest, SortsARelationThatRunsInCircles)
{
    // Neighbours are alike in depth and go by age, which runs against the depths that do differ.
    constexpr int count = 60;
    PickComparator comparator;
    comparator.setView(&view());
    comparator.localPickEps = 9;
    Candidates list;
    for (int i = 0; i < count; ++i)
        list.add(std::make_unique<Cand>(Pick(add().getId()), GPick{.depth = -1.0 * i}), comparator);
    list.sort(comparator);

    HashSet<Pick> picks;
    for (const auto& candidate : list.all())
        picks.insert(candidate->picks().front());
    // Only completeness is checked, as a circular relation has no single right order. A candidate
    // lost or overwritten by a copy of another would leave fewer than 60 distinct picks.
    EXPECT_EQ(std::ssize(picks), count);
}

// The round is: first, the chain of first, last, and back to first.
TEST_F(PickCandidatesTest, TabWalksTheListAndItsChainAndKeepsItsPlaceOverSmallMoves)
{
    const ElementId last = addStroke({});
    const ElementId first = addStroke({});
    const ElementId elsewhere = addStroke({20, 0, 0});
    ProbePickEditor& editor = startProbe();
    editor.chain = {Pick(first), Pick(elsewhere)};

    moveTo({});
    key(Char::Tab);
    EXPECT_THAT(preHilited(), ElementsAre(first, elsewhere));
    EXPECT_EQ(statusPrompt(), "Chain of 2 elements");
    key(Char::Tab);
    // A move of 0.5 must not restart the list, or first would be highlighted again.
    moveTo({0.5, 0, 0});
    EXPECT_THAT(preHilited(), ElementsAre(last));
    // Tab with Ctrl is not a step, so the highlight stays on last.
    key(Char::Tab, ctrl);
    EXPECT_THAT(preHilited(), ElementsAre(last));
    key(Char::Tab);
    EXPECT_THAT(preHilited(), ElementsAre(first));
    // Two steps back from first: to last, then to the chain, which the click then selects as a
    // whole.
    key(Char::Tab, shift);
    key(Char::Tab, shift);
    click({0.5, 0, 0});
    EXPECT_THAT(editor.selection.getSelectedElements(), ElementsAre(first, elsewhere));

    // Leaving the strokes drops the place in the list, so the next move shows what is offered
    // first under the new preference, without a Tab.
    moveTo(nowhere);
    editor.setPreferChainSelection(true);
    moveTo({});
    EXPECT_THAT(preHilited(), ElementsAre(first, elsewhere));
}

TEST_F(PickCandidatesTest, TabForgetsWhatItPassedInAnotherViewOrDocumentOrBeforeTheCursorLeft)
{
    const auto twoStrokes = [](ADocument& model) {
        model.add<DrawnElement>(DrawnElement::stroke, XYZ());
        model.add<DrawnElement>(DrawnElement::stroke, XYZ());
    };
    // The second way opens a document built by the same function, so its strokes get the same ids
    // and can be compared with offeredFirst.
    const std::function<void()> elsewhere[] = {
        [&] { leaveView(); },
        [&] { openDocument(twoStrokes); },
    };
    for (const auto& goElsewhere : elsewhere) {
        openDocument(twoStrokes);
        startProbe();
        moveTo({});
        const Arr<ElementId> offeredFirst = preHilited();
        key(Char::Tab);
        // Without this the last check would also pass if Tab did nothing.
        ASSERT_NE(preHilited(), offeredFirst);

        goElsewhere();
        startProbe();
        moveTo({});
        EXPECT_EQ(preHilited(), offeredFirst);
    }
}

TEST_F(PickCandidatesTest, NoCandidateOutlivesADeletionAnUndoOrTheCursorLeaving)
{
    const ElementId id = addStroke({});
    addStroke({20, 0, 0});
    // The deletion stands last because it removes the stroke the other cases need. The undo before
    // it must leave that stroke in place; it takes back the later addition at x = 20.
    const std::function<void()> endings[] = {
        [&] { leaveView(); },
        [&] { document().updateAllViews(ViewUpdate::Everything); },
        [&] { document().getUndoMgr().undo(); },
        [&] { edit([&] { document().deleteElementAndChildren(id); }); },
    };
    for (const auto& end : endings) {
        // The cursor leaves and returns so that each case begins with a freshly found candidate,
        // since the previous ending cleared it.
        moveTo(nowhere);
        moveTo({});
        ASSERT_THAT(preHilited(), ElementsAre(id));
        end();
        EXPECT_THAT(preHilited(), IsEmpty());
        EXPECT_EQ(DLLAccess_TalvoUI::getInstance()->getCurrentCandidate(editing().getActiveEditor()), nullptr);
    }
}

TEST_F(PickCandidatesTest, FiltersNarrowTheCandidates)
{
    const ElementId wall = addStroke({}, CAT_Walls);
    const ElementId plain = addStroke({});
    ElementIdPickFilter noIds;
    ElementIdPickFilter byId({plain});
    PickFilterByCategory noCategory;
    PickFilterByCategory walls(CAT_Walls);
    // A filter built without ids or categories lets nothing through, rather than everything.
    const std::pair<PickFilter*, Arr<ElementId>> cases[] = {
        {&noIds, {}}, {&byId, {plain}}, {&noCategory, {}}, {&walls, {wall}}};
    for (const auto& [filter, expected] : cases) {
        startProbe(SelectionMode::Single, filter);
        moveTo({});
        // If the filter had let both strokes through, Tab would step on to the second one.
        key(Char::Tab);
        EXPECT_EQ(preHilited(), expected);
        // Ends the probe in each pass, so that none stays active when the filters on this stack
        // frame are gone.
        editing().completeEditingRegardless();
    }
}

TEST_F(PickCandidatesTest, ThePromptNamesTheElementAndWhyItShows)
{
    const ElementId id = addStroke({}, CAT_Walls);
    ElementType& type = add<ElementType>();
    edit([&] {
        type.setFamilyName("Basic");
        type.setName("Brick");
        type.setFact(thermalResistance, 3.2);
        document().getElement(id)->setTypeId(type.getId());
        document().getElement(id)->setFact(revealedAs, ElementVisibility::HiddenCategory);
        view().setFact(revealHiddenMode, true);
    });
    moveTo({});
    // The resistance of 3.2 appears without decimals, as "R 3".
    EXPECT_EQ(statusPrompt(), "(Hidden category) : Walls : Basic : Brick : R 3");

    window().canvas().navigationEngine().setToolState(TalvoKestrixImpl::ToolState::Center);
    moveTo({1, 0, 0});
    EXPECT_THAT(statusPrompt().utf8(), testing::Not(testing::HasSubstr("Brick"))) << "while the user navigates";
}

TEST_F(PickCandidatesTest, ALinkIsPickedInsideOnlyByAToolThatAsks)
{
    addStroke({}, CAT_TlxLinks);
    for (const bool inside : {false, true}) {
        ProbePickEditor& editor = startProbe();
        editor.setTarget(GTarget::Curve, GTarget::Element);
        editor.setAllowCompletePickingInTlxLinks(inside);
        moveTo({});
        // Both targets are allowed in both passes, so the permission alone decides: without it the
        // link is offered whole, with it a curve inside comes first.
        EXPECT_EQ(editor.getCurrentCandidate()->isWholeElement(), !inside);
    }
}

TEST_F(PickCandidatesTest, ASnapOverrideNarrowsTheCandidatesOfOneTool)
{
    addStroke({});
    const auto countCandidates = [&](GTarget override) {
        ProbePickEditor& editor = startProbe();
        editor.setTarget(GTarget::Curve, GTarget::Element);
        // None means that no override is set at all, not that an override of None is set.
        if (override != GTarget::None)
            setSnapOverride(override);
        moveTo({});
        Arr<const Pick*> picks;
        editor.getCandidates(&picks, false);
        return picks.size();
    };
    // The overridden tool runs first on purpose. The second then finds 2 candidates, the curve and
    // the whole element, which shows that the override ended with its tool.
    EXPECT_EQ(countCandidates(GTarget::Element), 1u);
    EXPECT_EQ(countCandidates(GTarget::None), 2u);
}

TEST_F(PickCandidatesTest, AListenerTakesEveryKeyButSpaceAndHearsOfItsChild)
{
    struct Listener final : ListenDimHpr {
        struct Child final : Editor {
            ResourceId statusPrompt() const override { return getNoStatusPrompt(); }
        };

        bool onChar(unsigned character, bool, bool, CanvasInterface*, std::shared_ptr<Editor>* child, EditorResult*,
                    bool* handled) override
        {
            heard += char(character);
            *child = std::make_shared<Child>();
            *handled = true;
            // Ends the editor that owns this listener while its own handler is still running.
            // Nothing below may touch a member of the listener after this.
            if (character == '!')
                editing().completeEditingRegardless();
            return true;
        }
        bool onChildFinished(EditorResult, CanvasInterface*, std::shared_ptr<Editor>*, EditorResult*) override
        {
            heard += '.';
            return true;
        }

        // The characters received, with a dot for each child that finished.
        std::string heard;
    };
    ProbePickEditor& editor = startProbe();
    editor.setListenDimHpr(std::make_unique<Listener>());

    key(Char::Space);
    key('7');
    // The child returned from onChar is now the active editor, so the Escape that follows goes to
    // it and does not show up in heard.
    EXPECT_NE(editing().getActiveEditor(), &editor);
    key(Char::Escape);
    // Read before '!' is sent, because that key ends the probe and with it the listener. The Space
    // is absent from the text, and the dot reports the child closed by Escape.
    EXPECT_EQ(static_cast<Listener*>(editor.getListenDimHpr())->heard, "7.");
    key('!');
    EXPECT_TRUE(editing().isIdle());
}

/// Has sub-elements 3 and 4 under the cursor wherever it is.
class EverywhereServer final : public IExternalDataTypeServer {
public:
    EverywhereServer() : IExternalDataTypeServer(GUIDvalue::generate()) {}

    Arr<int> pickPoint(const ADocument&, const DBView&, const ExternalDataType&, ElementId, int, int, double) override
    {
        return {3, 4};
    }
    Arr<int> pickBox(const ADocument&, const DBView&, const ExternalDataType&, ElementId, const PixelRect&) override
    {
        return {3};
    }
    bool preselected(bool on, const ADocument&, const DBView*, const ExternalDataType&, ElementId, int index) override
    {
        told.push_back(on ? index : -index);
        return false;
    }
    bool selected(bool, const ADocument&, const ExternalDataType&, ElementId, const Arr<int>&) override
    {
        return false;
    }

    // Highlight calls in order: the index when a part lights up, its negative when it goes dark.
    // This works because the indices used, 3 and 4, are not zero.
    Arr<int> told;
};

TEST_F(PickCandidatesTest, AnExternalServerAddsCandidatesAndHearsOfTheirHighlight)
{
    EverywhereServer server;
    const ElementId id = addStroke({});
    ElementType& type = add<ElementType>();
    edit([&] {
        type.setFact(externalDataServer, server.getServerId().asAString());
        document().getElement(id)->setTypeId(type.getId());
    });
    ProbePickEditor& editor = startProbe();
    moveTo(nowhere);
    // With the default targets the server adds nothing, even though it reports hits at any point.
    EXPECT_THAT(preHilited(), IsEmpty());

    editor.setTarget(GTarget::Element, GTarget::ExternalData);
    for (const XYZ& place : {XYZ(), nowhere}) {
        moveTo(place);
        Arr<const GenericCandidate*> candidates;
        editor.getAllGenericCandidates(&candidates);
        EXPECT_EQ(candidates.size(), 3u) << "the element once, and its two parts";
    }
    key(Char::Tab);
    key(Char::Tab);
    leaveView();
    // The moves highlight the element itself, which the server is not told of. The first Tab
    // lights part 3, the second darkens it and lights 4, and leaving the view darkens 4.
    EXPECT_THAT(server.told, ElementsAre(3, -3, 4, -4));

    editor.setSelectRectangular(true);
    // Neither box touches the stroke at the origin, so only the server's pickBox can produce a
    // hit. Dragging from left to right selects nothing; from right to left the element is
    // selected. The empty case must come first, while the selection is still empty.
    drag({30, 30, 0}, {40, 20, 0}, ctrl);
    EXPECT_TRUE(editor.selection.isEmpty());
    drag({40, 30, 0}, {30, 20, 0}, ctrl);
    EXPECT_TRUE(editor.selection.contains(id));
}

} // namespace
} // namespace tlv
