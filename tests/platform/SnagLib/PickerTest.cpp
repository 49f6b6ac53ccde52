/*
 * Picks drawn elements by point and by window and compares the result with what the geometry says.
 * The fixture holds one document and a view on its scene: a test draws into the document, makes a
 * picker for the view, lets DBPicker traverse the document with it and reads the picks. Results
 * too large to write down are worked out a second way, by arithmetic on the places of the strokes
 * or from a second document that holds the same boxes in a plain group. Distances in feet and
 * pixels rest on the view's first camera, until a test sets another.
 */
#include "DrawKernel/Nodes/GFace.h"
#include "DrawKernel/Nodes/GLinkedModel.h"
#include "DrawKernel/Nodes/GPoint.h"
#include "DrawKernel/Nodes/GText.h"
#include "DrawKernel/Picks/PickFilter.h"
#include "DrawKernel/View/GView.h"
#include "ShapeKit/Geometry.h"
#include "SnagLib/DBPicker.h"
#include "SnagLib/GPicker.h"
#include "SnagLib/Index/SceneIndex.h"
#include "TalvoDB/Groups/ElementGroup.h"
#include "TalvoDB/Picking/PickRules.h"
#include "TalvoDB/Views/DBView.h"
#include "TestModel/DrawnElement.h"
#include "TestModel/ModelFixture.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <random>

namespace tlv {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Looks down on the origin; a foot is 8 pixels, so the pick tolerance is half a foot.
class PickerTest : public testing::Test {
protected:
    ElementId draw(DrawnElement::Drawing drawing, const XYZ& place = {})
    {
        return document.add<DrawnElement>(std::move(drawing), place).getId();
    }

    ElementId drawBox(const XYZ& min, const XYZ& max)
    {
        // The corners are captured by value, since the parameters end with this call while the
        // drawing is handed on.
        return draw([=](GRep& graphics) { graphics.addSolid(Geometry::box({min, max})); });
    }

    // Takes the picker by value because the traversal fills it. The ids keep the order in which
    // the picker gives its picks, so a comparison with == or ElementsAre checks that order too.
    Arr<ElementId> run(GPicker picker)
    {
        DBPicker(document.get()).traverse(picker);
        Arr<ElementId> ids;
        for (const Pick& pick : picker.getPicks())
            ids.push_back(pick.getElementId());
        return ids;
    }

    Arr<ElementId> at(const XYZ& point, bool faceInterior = false, PickFilter* filter = nullptr)
    {
        GPicker picker(view, point);
        // Controls are asked for beside elements here, while the window pickers below keep the
        // target that a picker starts with.
        picker.setTarget(GTarget::Element | GTarget::Control);
        picker.setPickFaceInterior(faceInterior);
        picker.setPickFilter(filter);
        return run(std::move(picker));
    }

    TestDocument document;
    // Has to follow the document, because it is built from the scene of a DBView added there;
    // members are also destroyed in reverse, so the view goes first.
    GView view{document.add<DBView>(ViewType::ThreeD).getScene()};
};

TEST_F(PickerTest, PicksEdgesWithinTheToleranceAndFacesOnRequest)
{
    const ElementId box = drawBox({0, 0, 0}, {10, 10, 5});
    // The edge at x = 0 is met from 0.45 feet away and missed from 0.55. At (-0.4, -0.4) each edge
    // line is within reach along one axis, but the corner is about 0.57 feet away, so the distance
    // has to be the true one. The middle of the top counts only when face interiors are asked for,
    // and a point a foot outside does not count even then.
    const struct {
        XYZ point;
        bool faceInterior;
        bool hit;
    } cases[] = {
        {{-0.45, 5, 0}, false, true}, {{-0.55, 5, 0}, false, false}, {{-0.4, -0.4, 0}, false, false},
        {{5, 5, 0}, false, false},    {{5, 5, 0}, true, true},       {{11, 5, 0}, true, false},
    };
    for (const auto& [point, faceInterior, hit] : cases)
        EXPECT_EQ(at(point, faceInterior), hit ? Arr<ElementId>{box} : Arr<ElementId>()) << point.x << ", " << point.y;
}

TEST_F(PickerTest, AnOpaqueFaceHidesWhatIsBehindItButNotWhatIsBesideItOrAnnotates)
{
    // The lid floats from z = 4 to z = 5. The covered stroke and the note lie under it at z = 0,
    // and the stroke beside it runs 0.3 feet outside its edge at y = 0.
    const ElementId lid = drawBox({0, 0, 4}, {10, 10, 5});
    const ElementId covered = draw(DrawnElement::stroke, {5, 5, 0});
    const ElementId beside = draw(DrawnElement::stroke, {5, -0.3, 0});
    const ElementId note = draw([](GRep& graphics) {
        graphics.setObjectType(GObjectType::Annotation);
        graphics.add<GLine>(XYZ{3, 7, 0}, XYZ{7, 7, 0});
    });

    EXPECT_THAT(at({5, 5, 0}), IsEmpty());
    // The cursor is over the lid here, 0.1 feet inside its edge, yet the stroke 0.4 feet away is
    // expected: what counts is whether the lid covers the stroke, not whether it covers the
    // cursor.
    EXPECT_THAT(at({5, 0.1, 0}), ElementsAre(lid, beside));
    // The note lies as deep under the lid as the covered stroke, and is found because its object
    // type is Annotation.
    EXPECT_THAT(at({5, 7, 0}), ElementsAre(note));

    struct SeeThrough : PickFilter {
        bool ignoreOcclusionByElems() const override { return true; }
    } seeThrough;
    // The lid itself stays out of this result, as its edges are far from the middle and face
    // interiors are not asked for.
    EXPECT_THAT(at({5, 5, 0}, false, &seeThrough), ElementsAre(covered));

    // The plane at z = 3 faces down and cuts the lid away. Face interiors are asked for next, so a
    // lid that was still there would be picked or would hide the stroke.
    view.scene().setClipPlanes({{{0, 0, 3}, -XYZ::basisZ()}});
    EXPECT_THAT(at({5, 5, 0}, true), ElementsAre(covered));
}

TEST_F(PickerTest, NamesTheGeometryThatTheTargetAsksFor)
{
    // Everything is drawn within reach of a single cursor, and each node has its own tag, so the
    // tag in a pick tells which node gave it. The two plain lines and the edge even coincide.
    const ElementId id = draw([](GRep& graphics) {
        graphics.add<GFace>(Face::rectangle({0, 0, 0}, {10, 10, 0})).setTag(1);
        graphics.add<GEdge>(Edge{{{0, 0, 0}, {10, 0, 0}}}).setTag(2);
        graphics.add<GLine>(XYZ{0, 0, 0}, XYZ{10, 0, 0}).setTag(3).setFlag(GNodeFlag::Cut);
        GGroup& part = graphics.add<GGroup>();
        part.setTag(4).setFlag(GNodeFlag::SubElement);
        part.add<GLine>(XYZ{0, 0, 0}, XYZ{10, 0, 0}).setTag(5);
    });
    // The Cut flag turns a line into a cut edge, so Curve has to pass over tag 3 and give the line
    // inside the part, tag 5. SubElement names the group by its own tag 4, not by the line that
    // was met.
    const std::pair<GTarget, Pick> cases[] = {
        {GTarget::Element, Pick(id)},
        {GTarget::Face, Pick(id, 1)},
        {GTarget::Edge, Pick(id, 2)},
        {GTarget::CutEdge, Pick(id, 3, PickLevelKind::CutEdge)},
        {GTarget::SubElement, Pick(id, 4, PickLevelKind::Subelement)},
        {GTarget::Curve, Pick(id, 5)},
    };
    for (const auto& [target, expected] : cases) {
        // 0.25 feet is 2 pixels, so the cursor is inside the face and also within reach of the
        // lines along y = 0. The target alone decides which of them is picked.
        GPicker picker(view, {5, 0.25, 0});
        picker.setTarget(target);
        DBPicker(document.get()).traverse(picker);
        ASSERT_THAT(picker.getPicks(), ElementsAre(expected)) << expected.toString();
        EXPECT_EQ(picker.getGPicks().front().target, target);
    }
}

TEST_F(PickerTest, ControlsKeepTheirSizeOnTheScreenBypassAllowPickAndAreNeverBoxed)
{
    // 16 pixels are 2 feet at this scale, so the square reaches 1 foot from its centre and, with
    // the tolerance, can be picked up to 1.5 feet away: 1.4 hits and 1.6 misses.
    const ElementId grip =
        draw([](GRep& graphics) { graphics.add<GPoint>(XYZ(), PointShape::Square, 16).makeControl(7); });
    const ElementId label = draw([](GRep& graphics) {
        graphics.add<GText>("a long label", TextPlacement{.anchor = {0, 20, 0}, .height = 10, .screenSized = true})
            .makeControl(7);
    });
    // This stroke reaches 2 feet to either side of the origin, so it lies under both grip points.
    // The filter has to refuse it there while the grip comes through.
    draw(DrawnElement::stroke);
    struct RefuseAll : PickFilter {
        bool allowPick(const ADocument*, const Pick&, const XYZ&, const GView*) override { return false; }
    } refuseAll;

    EXPECT_THAT(at({1.4, 0, 0}, false, &refuseAll), ElementsAre(grip));
    EXPECT_THAT(at({1.6, 0, 0}, false, &refuseAll), IsEmpty());
    // Ten pixels of height are 1.25 feet. The point 1.5 feet above the anchor finds the text and
    // the one 1.5 feet below does not, so the text stands above its anchor.
    EXPECT_THAT(at({6, 21.5, 0}), ElementsAre(label));
    EXPECT_THAT(at({6, 18.5, 0}), IsEmpty());
    // The window spans the grip, the label and the stroke. The one pick expected is the stroke,
    // the only one of them that is not a control.
    EXPECT_EQ(run(GPicker(view, {-40, -40, 0}, {40, 40, 0}, PickBoxRule::Crossing)).size(), 1u);
}

TEST_F(PickerTest, AWindowJudgesTheGeometryAndNotItsBox)
{
    const ElementId diagonal = draw([](GRep& graphics) { graphics.add<GLine>(XYZ{0, 0, 0}, XYZ{10, 10, 0}); });
    // The third window lies within the bounding box of the line but not on the line, which has y
    // of at least 6 wherever x is. The last has no height and still crosses the line, at (5, 5).
    const struct {
        XYZ corner, opposite;
        bool inside, crossing;
    } cases[] = {
        {{-1, -1, 0}, {11, 11, 0}, true, true},
        {{4, 4, 0}, {11, 11, 0}, false, true},
        {{6, 0, 0}, {10, 4, 0}, false, false},
        {{2, 5, 0}, {8, 5, 0}, false, true},
    };
    for (const auto& [corner, opposite, inside, crossing] : cases) {
        EXPECT_EQ(run(GPicker(view, corner, opposite, PickBoxRule::Inside)) == Arr<ElementId>{diagonal}, inside);
        // The corners are handed over in the opposite order from the line above: the rule comes
        // from the argument, and the order of the corners must not matter.
        EXPECT_EQ(run(GPicker(view, opposite, corner, PickBoxRule::Crossing)) == Arr<ElementId>{diagonal}, crossing);
    }
}

TEST_F(PickerTest, AWindowOverThousandsOfElementsGivesWhatItHoldsInTheOrderOfTheirIds)
{
    // Strokes 4 feet long, 6 apart in rows 2 apart, made in another order than their places and with ids left
    // unused between them: one spare id each, or so many that ids are far more than elements.
    constexpr int columns = 40;
    constexpr int rows = 40;
    Arr<XYZ> places;
    for (int column = 0; column < columns; ++column) {
        for (int row = 0; row < rows; ++row)
            places.push_back({column * 6.0, row * 2.0, 0});
    }
    // The seed is fixed, so a failure comes back on the next run.
    std::ranges::shuffle(places, std::mt19937(3));

    // Bounds at 31, 115 and 151 cut through a column of strokes. The column at x = 114 spans 112
    // to 116, so a window to 115 crosses it without holding it. In the window from 31 to 151,
    // columns 6 to 24 are inside and 5 to 25 cross, on the 21 rows from y = 10 to 50: 399 strokes
    // against 441.
    const struct {
        Outline window;
        PickBoxRule rule;
    } windows[] = {
        {{{-10, -10, 0}, {250, 90, 0}}, PickBoxRule::Inside},   {{{-10, -10, 0}, {115, 90, 0}}, PickBoxRule::Inside},
        {{{-10, -10, 0}, {115, 90, 0}}, PickBoxRule::Crossing}, {{{31, 9, 0}, {151, 51, 0}}, PickBoxRule::Inside},
        {{{31, 9, 0}, {151, 51, 0}}, PickBoxRule::Crossing},
    };
    for (const int sparesEach : {1, 5}) {
        Map<ElementId, XYZ> placeOf;
        document.edit([&] {
            for (const XYZ& place : places) {
                placeOf[document->add<DrawnElement>(DrawnElement::stroke, place).getId()] = place;
                // Each spare is added and deleted straight after its stroke, which leaves the gap
                // in the ids between one stroke and the next.
                for (int spare = 0; spare < sparesEach; ++spare)
                    document->deleteElementAndChildren(document->add<DrawnElement>(DrawnElement::stroke).getId());
            }
        });
        for (const auto& [window, rule] : windows) {
            SCOPED_TRACE(fmt::format("{} spare ids each, window to {} {}", sparesEach, window.max.x, window.max.y));
            Arr<ElementId> expected;
            for (const auto& [id, place] : placeOf) {
                const double left = place.x - 2;
                const double right = place.x + 2;
                // Strokes have no height, so both rules share the test on y. Strict comparisons
                // do, because no stroke touches a border: their ends and rows have even
                // coordinates, and the borders near them are odd.
                const bool rowInside = place.y > window.min.y && place.y < window.max.y;
                const bool inside = left > window.min.x && right < window.max.x;
                const bool crossing = right > window.min.x && left < window.max.x;
                if (rowInside && (rule == PickBoxRule::Inside ? inside : crossing))
                    expected.push_back(id);
            }
            EXPECT_EQ(run(GPicker(view, window.min, window.max, rule)), expected);
        }
        // Clears the strokes, so that the next round, with more spares, starts without them.
        document.edit([&] {
            for (const auto& [id, place] : placeOf)
                document->deleteElementAndChildren(id);
        });
    }
}

TEST_F(PickerTest, InPerspectiveNothingBehindTheEyeIsPicked)
{
    // The eye looks along +y from y = -20. The far stroke is 220 feet ahead and appears on the
    // plane y = 0 at about x = 2.7, z = 0.9, well inside the window below.
    view.setCamera({.eye = {0, -20, 0}, .target = {}, .up = XYZ::basisZ(), .perspective = true, .windowHeight = 20});
    const ElementId far = draw(DrawnElement::stroke, {30, 200, 10});
    // This stroke is 40 feet behind the eye and on its axis. Dividing by its negative depth
    // without a check would put it in the middle of the picture, which is where the second point
    // looks.
    draw(DrawnElement::stroke, {0, -60, 0});

    EXPECT_THAT(at({30, 200, 10}), ElementsAre(far));
    EXPECT_THAT(at({0, 0, 0}), IsEmpty());
    EXPECT_THAT(run(GPicker(view, {-15, 0, -9}, {15, 0, 9}, PickBoxRule::Crossing)), ElementsAre(far));
}

TEST_F(PickerTest, SeenObliquelyEveryCornerGivesItsElementAndItsGroup)
{
    const ElementId group = document.add<ElementGroup>().getId();
    Arr<std::pair<ElementId, Outline>> boxes;
    for (int i = 0; i < 49; ++i) {
        const XYZ corner{10.0 * (i % 7) - 30, 10.0 * (i / 7) - 30, 0};
        // Boxes stand 10 feet apart and are 2 feet wide, in seven rows of seven centred near the
        // origin.
        const Outline box{corner, corner + XYZ{2, 2, 1}};
        boxes.emplace_back(drawBox(box.min, box.max), box);
        document.edit([&] { document->getElement(boxes.back().first)->setGroupId(group); });
    }
    for (const bool perspective : {false, true}) {
        Camera camera = Camera::showing({{-30, -30, 0}, {32, 32, 1}}, {1, -2, 2}, view.aspect());
        camera.perspective = perspective;
        view.setCamera(camera);
        for (const auto& [id, box] : boxes) {
            // The offsets are 3.5 pixels long or slightly more, just under the tolerance of 4, and
            // point in three directions. They are added on the page and taken back to the model,
            // because a foot is no fixed number of pixels in these views.
            for (const XYZ& pixels : {XYZ{3.5, 0, 0}, XYZ{-2.5, 2.5, 0}, XYZ{0, -3.5, 0}})
                EXPECT_THAT(at(view.pageToLocal(view.localToPage(box.max) + pixels)),
                            testing::UnorderedElementsAre(id, group));
        }
    }
}

TEST_F(PickerTest, TheIndexFollowsEditsUndoAndTheCameraWithoutBeingLoadedAgain)
{
    constexpr int count = 200;
    Arr<ElementId> ids;
    document.edit([&] {
        for (int i = 0; i < count; ++i)
            ids.push_back(
                document->add<DrawnElement>(DrawnElement::stroke, XYZ{i % 10 * 6.0, i / 10 * 2.0, 0}).getId());
    });
    // Checks the index in both directions: each stroke that still exists is found at its present
    // place, and a picker without point or window finds as many as exist, so nothing deleted
    // lingers. Ids of deleted strokes stay in the list and are skipped. Contains is enough, since
    // moved strokes may come to lie over each other.
    const auto expectEachWhereItIs = [&] {
        std::size_t present = 0;
        for (const ElementId id : ids) {
            if (const Element* element = document->getElement(id)) {
                ++present;
                EXPECT_THAT(at(*element->getLocation()), testing::Contains(id));
            }
        }
        EXPECT_EQ(run(GPicker(view)).size(), present);
    };
    expectEachWhereItIs();

    std::mt19937 random(7);
    for (int round = 0; round < 12; ++round) {
        document.edit([&] {
            for (int change = 0; change < 10; ++change) {
                // The first change of a round deletes and the other nine move. An id whose stroke
                // is already gone may come up again, and then the change does nothing.
                if (Element* element = document->getElement(ids[random() % count]); element && change == 0)
                    document->deleteElementAndChildren(element->getId());
                else if (element)
                    element->move({random() % 90 - 45.0, random() % 90 - 45.0, 0});
            }
        });
        // Rounds 2, 5, 8 and 11 undo, so the index also has to follow strokes that come back or
        // return to where they were.
        if (round % 3 == 2)
            document->getUndoMgr().undo();
        view.setCamera(Camera::showing({{-50, -50, 0}, {100, 100, 0}}, {1, -1, round + 1.0}, view.aspect()));
        expectEachWhereItIs();
    }
    // One load for all the edits, undos and camera changes: a picker that rebuilt the index each
    // time would pass the checks above and fail here.
    EXPECT_EQ(SceneIndex::of(view.scene()).loadCount(), 1);
}

TEST_F(PickerTest, ReportsOnlyElementsThatExistAndAreInPlace)
{
    const ElementId id = draw(DrawnElement::stroke);
    // Puts the same drawing into the scene under an id that the document has no element for. Both
    // lie under the cursor, and just the real one may be reported.
    view.scene().set(ElementId(9999), view.scene().find(id)->rep);
    EXPECT_THAT(at({}), ElementsAre(id));

    document.edit([&] { document->getElement(id)->setFact(shownDisplaced, true); });
    EXPECT_THAT(at({}), IsEmpty());
}

/// What each pick names below the element picked, and where it was made, as a tool that picks inside links asks.
Arr<std::string> picksInLinksAt(const TestDocument& document, const GView& view, const XYZ& point, PickFilter* filter)
{
    GPicker picker(view, point);
    picker.setTarget(GTarget::Element | GTarget::SubElement | GTarget::Face);
    picker.setAllowCompletePickingInTlxLinks(true);
    picker.setPickFaceInterior(true);
    picker.setPickFilter(filter);
    DBPicker(document.get()).traverse(picker);
    Arr<std::string> named;
    // Copied on purpose, since dropFirstElement changes the pick. Taking off the host element
    // leaves text that can be compared between two documents, and it is empty when nothing below
    // the host was picked.
    for (Pick pick : picker.getPicks()) {
        const XYZ at = pick.getPoint().value_or(XYZ{});
        pick.dropFirstElement();
        named.push_back(fmt::format("{} at {} {} {}", pick.toString().utf8(), at.x, at.y, at.z));
    }
    return named;
}

// Compares two ways to the same answer: the linked model, and the same nodes in a plain group in a
// document of its own. Both are placed alike and seen by the same camera, so the picks must agree
// in name, place and order.
TEST_F(PickerTest, PickingInALinkedModelGivesWhatAWalkThroughAllOfItGives)
{
    // A lattice of boxes, most of which lie behind others wherever the camera looks from.
    constexpr int side = 5;
    Arr<std::shared_ptr<const GLinkedElement>> boxes;
    for (int i = 0; i < side * side * side; ++i) {
        const XYZ corner{3.0 * (i % side), 3.0 * (i / side % side), 3.0 * (i / side / side)};
        auto box = std::make_shared<GLinkedElement>(ElementId(1000 + i));
        box->addSolid(Geometry::box({corner, corner + XYZ{2, 2, 2}}));
        boxes.push_back(std::move(box));
    }
    const auto model = std::make_shared<GLinkedModel>(std::move(boxes));
    // The same nodes in a plain group, which the picker walks through node by node.
    auto walked = std::make_shared<GGroup>();
    for (const GNodePtr& node : model->subNodes())
        walked->attachSubNode(node);

    const Trf placement = Trf::translation({40, 10, 0}) * Trf::rotation(XYZ::basisZ(), 0.6);
    const auto placing = [&](GNodePtr symbol) {
        return [=](GRep& graphics) { graphics.add<GInstance>(symbol, placement); };
    };
    draw(placing(model));
    TestDocument other;
    other.add<DrawnElement>(placing(walked));
    GView otherView{other.add<DBView>(ViewType::ThreeD).getScene()};

    struct SeeThrough : PickFilter {
        bool ignoreOcclusionByElems() const override { return true; }
    } seeThrough;
    const Outline placed = model->outline().transformed(placement);
    std::size_t linkedPicks = 0;
    for (const bool perspective : {false, true}) {
        Camera camera = Camera::showing(placed, {1, -2, 1.5}, view.aspect());
        camera.perspective = perspective;
        view.setCamera(camera);
        otherView.setCamera(camera);
        for (int i = 0; i < side * side * side; i += 3) {
            const XYZ corner =
                placement.transformPoint({3.0 * (i % side), 3.0 * (i / side % side), 3.0 * (i / side / side)});
            // On the corner, about 2.7 pixels from it and so within the tolerance, and about 14
            // pixels away.
            for (const XYZ& pixels : {XYZ{}, XYZ{2.5, -1, 0}, XYZ{12, 7, 0}}) {
                const XYZ point = view.pageToLocal(view.localToPage(corner) + pixels);
                // The casts give both entries one type, without which the braced list could not be
                // looped over.
                for (PickFilter* filter : {static_cast<PickFilter*>(nullptr), static_cast<PickFilter*>(&seeThrough)}) {
                    const Arr<std::string> picks = picksInLinksAt(document, view, point, filter);
                    EXPECT_EQ(picks, picksInLinksAt(other, otherView, point, filter))
                        << "box " << i << (perspective ? " in perspective" : "") << (filter ? " seen through" : "");
                    linkedPicks +=
                        std::ranges::count_if(picks, [](const std::string& pick) { return !pick.starts_with(" at"); });
                }
            }
        }
    }
    // Two empty lists are equal as well, so the comparison needs proof that picks below the host
    // took place. Names starting with \" at\" have nothing before the place and were not counted.
    EXPECT_GT(linkedPicks, 100u) << "the cursor met the linked elements";
}

} // namespace
} // namespace tlv
