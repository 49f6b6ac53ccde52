/*
 * Checks how linked models are loaded, shared, drawn, unloaded and refused. The fixture saves a
 * sample house as annex.tlx and prepares two host documents; addLink puts a link and one placed
 * instance into a host, and loadOf then loads it through the LinkedModels object that all hosts
 * share. Because of that sharing, two hosts get the same document, and unloading in one reaches
 * the other. A link's state is read mostly through getOtherADoc, which gives null while nothing is
 * loaded.
 */
#include "TalvoDB/Links/LinkedModels.h"
#include "Bedrock/Files/FileUtil.h"
#include "DrawKernel/Nodes/GRep.h"
#include "DrawKernel/Nodes/GVisitor.h"
#include "Samples/SampleHouse.h"
#include "StoreDB/ModelFile.h"
#include "TalvoDB/Building/Level.h"
#include "TalvoDB/Document/TalvoApplication.h"
#include "TalvoDB/Families/FamilyInstance.h"
#include "TalvoDB/Links/HostedByLinks.h"
#include "TalvoDB/Links/TlxLinkInstance.h"
#include "TalvoDB/Links/TlxLinkSymbol.h"
#include "TalvoDB/Links/TlxLinkSymbolLocallyUnloadData.h"
#include "TalvoDB/Transactions/UndoMgr.h"
#include "TalvoDB/Views/DBView.h"
#include "TalvoDB/Worksharing/Worksets.h"
#include "TestBase/ScratchFolder.h"
#include "TestModel/ModelFixture.h"

#include <gmock/gmock.h>

namespace tlv {
namespace {

/// Lengths are feet.
constexpr double eastFeet = 40;

/// The house saved as annex.tlx, and two hosts that may link it.
class LinkedModelsTest : public testing::Test {
protected:
    LinkedModelsTest()
    {
        TestDocument annex;
        house = buildSampleHouse(*annex);
        EXPECT_TRUE(saveModel(*annex, annexPath));
        // The hosts get paths though no file is written there. The paths are enough to recognise a
        // link that leads back to its host.
        host->setSavePath(ModelPath(folder / "host.tlx"));
        other->setSavePath(ModelPath(folder / "other.tlx"));
    }

    // LinkedModels::get() outlives the fixture, so linked documents must be let go here or the
    // next test would find them.
    ~LinkedModelsTest() override { LinkedModels::get().releaseUnwanted(); }

    // Adds the link and an instance 40 feet east in one transaction, without loading anything. The
    // reference points into the document and is good for as long as the document keeps the
    // element.
    static TlxLinkSymbol& addLink(const TestDocument& document, const FilePath& path)
    {
        TlxLinkSymbol* link = nullptr;
        document.edit([&] {
            link = &document->add<TlxLinkSymbol>(path.fileName());
            link->setResourceReference(
                ExternalResourceReference::forLocalFile(BuiltInExternalResourceTypes::TalvoLink, path.asAString()));
            document->add<TlxLinkInstance>(*link, XYZ{eastFeet, 0, 0});
        });
        return *link;
    }

    static LinkLoadResultType loadOf(const TestDocument& document, const TlxLinkSymbol& link)
    {
        return LinkedModels::get().load(*document, link).type;
    }

    ScratchFolder folder;
    FilePath annexPath = folder / "annex.tlx";
    SampleHouse house;
    TestDocument host, other;
};

TEST_F(LinkedModelsTest, OneReadOnlyDocumentServesEveryHostAndIsDrawnThroughTheInstance)
{
    const TlxLinkSymbol& link = addLink(host, annexPath);
    const TlxLinkSymbol& second = addLink(other, annexPath);
    ASSERT_EQ(loadOf(host, link), LinkLoadResultType::Loaded);
    ASSERT_EQ(loadOf(other, second), LinkLoadResultType::Loaded);

    ADocument* linked = link.getOtherADoc(false);
    ASSERT_TRUE(linked);
    EXPECT_EQ(linked, second.getOtherADoc(false));
    EXPECT_TRUE(linked->isLinked());
    EXPECT_TRUE(linked->isReadOnly());
    EXPECT_TRUE(link.isLoadedIntoOtherOpenDoc());

    // The link symbol is the type of its instances, and addLink made just one, so at(0) is that
    // one.
    const auto& instance = *host->getElement<TlxLinkInstance>(host->elements().ofType(link.getId()).at(0));
    const GRepPtr shown = instance.getGRep();
    ASSERT_TRUE(shown);
    const Outline own = LinkedModels::get().getGraphics(link.getLinkPath(), nullptr)->outline();
    // The instance moves the graphics along x alone: an edge at x = 5 in the annex is shown at 45,
    // while y stays the same.
    EXPECT_NEAR(shown->outline().min.x, own.min.x + eastFeet, 1e-9) << "the linked house stands 40 feet east";
    EXPECT_NEAR(shown->outline().max.y, own.max.y, 1e-9);

    const auto* plan = linked->getElement<DBView>(house.groundPlan);
    ASSERT_TRUE(plan && plan->getPlanRange());
    // Compares the two pointers, not the shapes, so a second build of equal graphics would fail
    // here.
    EXPECT_EQ(LinkedModels::get().getGraphics(link.getLinkPath(), plan),
              LinkedModels::get().getGraphics(link.getLinkPath(), plan))
        << "built once per load and range";
}

TEST_F(LinkedModelsTest, ALinkThatAGroupOfTheLinkedModelHoldsIsNotShownThoughItNamesThatVeryModel)
{
    {
        // Its user had new links unloaded for himself, so that nothing refused a link to the model's own file.
        const TestDocument annex(openModel(annexPath).value());
        // Written into the annex's own file and never loaded there; the block closes the document
        // before the host links it.
        const TlxLinkSymbol& itself = addLink(annex, annexPath);
        annex.edit([&] {
            for (const ElementId id : annex->elements().ofType(itself.getId()))
                annex->getElement(id)->setGroupId(house.diningGroup);
        });
        ASSERT_TRUE(saveModel(*annex, annexPath));
    }
    const TlxLinkSymbol& link = addLink(host, annexPath);
    ASSERT_EQ(loadOf(host, link), LinkLoadResultType::Loaded);
    const ADocument& linked = *link.getOtherADoc(false);
    // The link element did come along with the file, so the drawing below really meets a model
    // that links itself and has to end nonetheless.
    ASSERT_EQ(linked.idsOf<TlxLinkSymbol>().size(), 1U) << "the annex links itself";
    const GNodePtr plan =
        LinkedModels::get().getGraphics(link.getLinkPath(), linked.getElement<DBView>(house.groundPlan));
    ASSERT_TRUE(plan);
    EXPECT_FALSE(plan->outline().isEmpty()) << "the group's table and chairs are drawn, the link in it is not";
    const auto& instance = *host->getElement<TlxLinkInstance>(host->elements().ofType(link.getId()).at(0));
    EXPECT_TRUE(instance.getGRep());
}

/// How many nodes of the graphics the plan's cut made.
int cutNodesIn(const GNode& graphics)
{
    struct Counter final : GVisitor {
        int count = 0;
        bool enter(const GNode& node, const GContext&) override
        {
            // The flag counts as 0 or 1.
            count += node.hasFlag(GNodeFlag::Cut);
            // True makes the traversal go on into the node's children, where further cut nodes may
            // lie.
            return true;
        }
    } counter;
    counter.traverse(graphics);
    return counter.count;
}

TEST_F(LinkedModelsTest, APlanCutsARaisedLinkWhereTheHostsPlanCuts)
{
    const TlxLinkSymbol& link = addLink(host, annexPath);
    ASSERT_EQ(loadOf(host, link), LinkLoadResultType::Loaded);
    const ADocument& linked = *link.getOtherADoc(false);
    const auto* ground = linked.getElement<DBView>(house.groundPlan);
    const auto* upper = linked.getElement<DBView>(house.upperPlan);
    const double storey = linked.getElement<Level>(house.upperLevel)->getElevation();
    // raisedBy is how far the instance is lifted in the host, and the plan's range is lowered by
    // as much to match. With a storey of 10 feet, the upper plan's floor at 10 meets a link raised
    // by 10 at the annex's own height 0, which is where the ground plan cuts.
    const auto cutsOf = [&](const DBView* plan, double raisedBy) {
        return cutNodesIn(*LinkedModels::get().getGraphics(link.getLinkPath(), plan, raisedBy));
    };

    const int groundCuts = cutsOf(ground, 0);
    // Guards the comparisons below: with no cuts at all, equal counts would prove nothing.
    ASSERT_GT(groundCuts, 0);
    EXPECT_NE(cutsOf(upper, 0), groundCuts) << "the upper storey has walls of its own";
    EXPECT_EQ(cutsOf(upper, storey), groundCuts) << "raised by a storey, the upper plan cuts its ground storey";
    // The lowering is state outside the plan itself, so it must be back at 0 once the graphics are
    // built, or later readers of a plan range would get shifted heights.
    EXPECT_EQ(PlanRangeLowering::current(), 0) << "the plans give their own ranges again";
    EXPECT_EQ(upper->getPlanRange()->floor, storey);
}

TEST_F(LinkedModelsTest, UnloadFollowsUndoAndRedoAndReachesEveryHost)
{
    TlxLinkSymbol& link = addLink(host, annexPath);
    const TlxLinkSymbol& second = addLink(other, annexPath);
    ASSERT_EQ(loadOf(host, link), LinkLoadResultType::Loaded);
    ASSERT_EQ(loadOf(other, second), LinkLoadResultType::Loaded);

    // Unloading is done inside a transaction, which is what lets undo and redo carry the loaded
    // document along with the flag.
    host.edit([&] { link.unloadInternal(host.get(), false, nullptr); }, "Unload");
    EXPECT_FALSE(link.getOtherADoc(false));
    EXPECT_FALSE(second.getOtherADoc(false)) << "unloaded in the other host too";

    ASSERT_TRUE(host->getUndoMgr().undo());
    EXPECT_FALSE(link.isGloballyUnloaded_());
    EXPECT_TRUE(link.getOtherADoc(false)) << "undo loads it again";
    ASSERT_TRUE(host->getUndoMgr().redo());
    EXPECT_FALSE(link.getOtherADoc(false));
}

TEST_F(LinkedModelsTest, BadFilesAndLinksBackToTheHostAreRefusedAndLeaveTheHostAlone)
{
    const FilePath garbled = folder.write("garbled.tlx", "not a model");
    const TlxLinkSymbol& missing = addLink(host, folder / "gone.tlx");
    const TlxLinkSymbol& damaged = addLink(host, garbled);
    // host.tlx does not exist on disk, yet the answer is LinksToItsHost and not NotFound: the path
    // is compared with the host's before a file is looked for.
    const TlxLinkSymbol& itself = addLink(host, folder / "host.tlx");
    EXPECT_EQ(loadOf(host, missing), LinkLoadResultType::NotFound);
    EXPECT_EQ(loadOf(host, damaged), LinkLoadResultType::NotAModel);
    EXPECT_EQ(loadOf(host, itself), LinkLoadResultType::LinksToItsHost);

    // other.tlx links annex.tlx, which links other.tlx back.
    {
        // Here the loop has two steps, so it shows only after the annex has been read and its own
        // links are known.
        TestDocument annex(*openModel(annexPath));
        addLink(annex, folder / "other.tlx");
        ASSERT_TRUE(saveModel(*annex, annexPath));
    }
    EXPECT_EQ(loadOf(other, addLink(other, annexPath)), LinkLoadResultType::LinksToItsHost);
    // A refused load must also close whatever it opened on the way to finding out.
    EXPECT_TRUE(std::ranges::none_of(TalvoApplication::get().documents(), &ADocument::isLinked));
}

TEST_F(LinkedModelsTest, UnloadingForOneUserNeedsALocalCopyAndChangesNothingOfTheLink)
{
    TlxLinkSymbol& link = addLink(host, annexPath);
    ASSERT_EQ(loadOf(host, link), LinkLoadResultType::Loaded);
    // Without a local copy the request is ignored: no flag is set and the link stays loaded.
    host.edit([&] { link.setShouldLocallyUnload_(true, nullptr); });
    EXPECT_FALSE(link.shouldLocallyUnload()) << "not a workshared copy";
    EXPECT_TRUE(link.getOtherADoc(false));

    // Marks the host as a local copy directly, which spares the test a central model.
    host->setFact(documentIsLocalCopy, true);
    host.edit([&] { link.setShouldLocallyUnload_(true, nullptr); });
    EXPECT_TRUE(link.shouldLocallyUnload());
    EXPECT_FALSE(link.isGloballyUnloaded_());
    EXPECT_FALSE(link.getOtherADoc(false));
    // Takes back the last edit, which set the flag, and the link is loaded again without a further
    // call.
    ASSERT_TRUE(host->getUndoMgr().undo());
    EXPECT_TRUE(link.getOtherADoc(false));
}

TEST_F(LinkedModelsTest, WhatLinkedElementsHostIsListedAsHostedOrOrphaned)
{
    TlxLinkSymbol& link = addLink(host, annexPath);
    ASSERT_EQ(loadOf(host, link), LinkLoadResultType::Loaded);
    // Elements are hosted through the instance, not the link symbol, because an instance is what
    // stands at a place.
    const ElementId instance = host->elements().ofType(link.getId()).at(0);
    ElementId onFloor, onNothing;
    host.edit([&] {
        onFloor = host->add<FamilyInstance>().getId();
        host->getElement<FamilyInstance>(onFloor)->setLinkHost({instance, {house.groundFloor}});
        onNothing = host->add<FamilyInstance>().getId();
        // An id far above that of the floor, so that no element of the house answers to it.
        host->getElement<FamilyInstance>(onNothing)->setLinkHost(
            {instance, {ElementId(house.groundFloor.value() + 100000)}});
        // Has no link host and must therefore not appear in the list.
        host->add<FamilyInstance>();
    });
    // Lists afresh at each call, so the same check can follow each change of the link.
    const auto statuses = [&] {
        Arr<std::pair<ElementId, HostedByLinkStatus>> listed;
        for (const HostedByLinkRow& row : listHostedByLinks(*host))
            listed.emplace_back(row.hosted, row.status);
        return listed;
    };
    using testing::Pair;
    EXPECT_THAT(statuses(), testing::ElementsAre(Pair(onFloor, HostedByLinkStatus::Hosted),
                                                 Pair(onNothing, HostedByLinkStatus::HostGone)));

    host.edit([&] { link.unloadInternal(host.get(), false, nullptr); });
    // With the model gone, a host that exists and one that does not can no longer be told apart,
    // so both get the same status.
    EXPECT_THAT(statuses(), testing::ElementsAre(Pair(onFloor, HostedByLinkStatus::LinkNotLoaded),
                                                 Pair(onNothing, HostedByLinkStatus::LinkNotLoaded)));
    // The link symbol stays; deleting the instance is enough to empty the list.
    host.edit([&] { host->deleteElementAndChildren(instance); });
    EXPECT_TRUE(statuses().empty()) << "nothing is hosted by a link that is gone";
}

TEST_F(LinkedModelsTest, ClosingTheLinkedModelFirstAndThenItsHostIsSafe)
{
    const TlxLinkSymbol& link = addLink(host, annexPath);
    ASSERT_EQ(loadOf(host, link), LinkLoadResultType::Loaded);
    // As closing every document does: the newest, the linked model, goes first.
    TalvoApplication::get().closeDocument(*link.getOtherADoc(false));
    // The link must notice that its document was closed from outside and give null rather than a
    // dangling pointer. It does not count as unloaded by the user, so a plain load brings it back.
    EXPECT_FALSE(link.getOtherADoc(false));
    EXPECT_EQ(loadOf(host, link), LinkLoadResultType::Loaded) << "and it can be loaded again";
}

} // namespace
} // namespace tlv
