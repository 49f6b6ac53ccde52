/*
 * Saves a small model and checks what comes back: the same content on reopening, a refusal for a
 * damaged file, and a file that still opens when a save fails or its process dies. The fixture
 * builds a type, a view, a host and its guest, and saves them before each test body runs. Models
 * are compared through modelSnapshot and files through their bytes. Saves that are meant to die
 * run in child processes, so the limits and signals do not reach the test process.
 */
#include "StoreDB/ModelFile.h"

#include "Bedrock/Files/FileUtil.h"
#include "TalvoDB/Categories/BuiltInCategories.h"
#include "TalvoDB/Categories/CategoryInfo.h"
#include "TalvoDB/Categories/CategoryTable.h"
#include "TalvoDB/Categories/GraphicsStyle.h"
#include "TalvoDB/Document/TalvoApplication.h"
#include "TalvoDB/Elements/ElementType.h"
#include "TalvoDB/Parameters/CommonParams.h"
#include "TalvoDB/Views/DBView.h"
#include "TestBase/Mutator.h"
#include "TestBase/ScratchFolder.h"
#include "TestModel/ModelFixture.h"

#include <algorithm>
#include <cmath>
#include <csignal>
#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/wait.h>

namespace tlv {
namespace {

using testing::HasSubstr;

class ModelFileTest : public testing::Test {
protected:
    ModelFileTest()
    {
        document.edit([&] {
            auto& type = document->add<ElementType>();
            // The escaped bytes put a character outside ASCII into the name, so the save has to
            // keep more than plain letters.
            type.setName("Ziegel \xE2\x80\x93 24");
            type.setCategoryId(CAT_Walls);
            type.setFact(typeCannotBeCopied, true);
            auto& view = document->add<DBView>(ViewType::Plan);
            view.setCamera({.eye = {1, 2, 3}, .crop = Outline::between({0, 0, 0}, {1, 1, 1})});
            document->setActiveViewId(view.getId());
            host = &document->add<TestElement>(0.1);
            host->setTypeId(type.getId());
            guest = &document->add<TestElement>();
            guest->setHostId(host->getId());
            guest->setParts({view.getId()});
            guest->setParam(Param::comments.getId(), AString("fire door"));
        });
        document->setDisplayUnitSystem(UnitSystem::Imperial);
        EXPECT_TRUE(saveModel(*document, path));
    }

    std::string bytesOnDisk() const { return FileUtil::readFile(path).value(); }

    ScratchFolder folder;
    FilePath path = folder / "model.tlx";
    TestDocument document;
    // Both point to elements that the document holds, and are set in the constructor's edit. They
    // must not be used once their element is deleted.
    TestElement* host = nullptr;
    TestElement* guest = nullptr;
};

TEST_F(ModelFileTest, EveryDocumentHasItsObjectStylesWithoutMovingTheIdsOfItsElements)
{
    const auto styleOf = [](const ADocument& document, ElementId category, GraphicsStyleType type) {
        return ObjectStyles::graphicsStyleId(document, category, type);
    };
    // The first element of a model still takes the first id.
    const TestDocument fresh;
    EXPECT_EQ(fresh.add().getId(), ElementId(1));
    const ElementId wallsCut = styleOf(*document, CAT_Walls, GraphicsStyleType::Cut);
    EXPECT_TRUE(wallsCut.isValid());
    // Two documents that share nothing must agree on the id of the same style.
    EXPECT_EQ(styleOf(*fresh, CAT_Walls, GraphicsStyleType::Cut), wallsCut);
    EXPECT_FALSE(styleOf(*document, CAT_WallTags, GraphicsStyleType::Cut).isValid());
    // One style for each built-in category and a second for each that can be cut: 10 categories
    // with 4 cuttable ones would make 14 styles.
    EXPECT_EQ(document->idsOf<GraphicsStyle>().size(),
              CategoryTable::builtIn().all().size() +
                  std::size_t(std::ranges::count_if(
                      getCategoryInfo(), [](auto& entry) { return entry.second.has(CategoryInfoFlag::Cuttable); })));

    // A file without them gets them as it opens, under the same ids.
    document.edit([&] { document->deleteElementsAndChildren(document->idsOf<GraphicsStyle>()); });
    ASSERT_TRUE(saveModel(*document, path));
    const TestDocument reopened(openModel(path).value());
    EXPECT_EQ(styleOf(*reopened, CAT_Walls, GraphicsStyleType::Cut), wallsCut);
    EXPECT_EQ(reopened->idsOf<GraphicsStyle>().size(), fresh->idsOf<GraphicsStyle>().size());
    // Putting the styles back must not use up element ids, so the next id is the one the saved
    // document would give.
    EXPECT_EQ(reopened->elements().nextId(), document->elements().nextId());
}

TEST_F(ModelFileTest, ReopeningGivesTheSameModelWithoutTransientsAndNeverReusesAnId)
{
    // The element is marked transient before the document takes it over; after the move, grip is
    // null. It is expected to stay out of the file, which is why the reopened model has one
    // element fewer.
    auto grip = std::make_unique<TestElement>();
    grip->setTransientBeforeAddingToDocument();
    document->addElement(std::move(grip));
    // No element holds this id when the model is saved, so the reopened model can only avoid it if
    // the file records how far the ids had gone.
    const ElementId deleted = document.add().getId();
    document.edit([&] { document->deleteElementAndChildren(deleted); });
    ASSERT_TRUE(saveModel(*document, path));

    const TestDocument reopened(openModel(path).value());
    EXPECT_EQ(modelSnapshot(*reopened), modelSnapshot(*document));
    EXPECT_EQ(reopened->elements().size(), document->elements().size() - 1);
    EXPECT_EQ(reopened->elements().hostedBy(host->getId()), Arr<ElementId>{guest->getId()});
    EXPECT_EQ(reopened->getActiveViewId(), document->getActiveViewId());
    EXPECT_EQ(reopened->getDisplayUnitSystem(), UnitSystem::Imperial);
    EXPECT_EQ(reopened->getTitleForDisplay(), "model.tlx");
    EXPECT_FALSE(reopened->isModified());
    EXPECT_GT(reopened.add().getId(), deleted);
}

TEST_F(ModelFileTest, ABadFileIsRefusedWithItsNameAndOpensNoDocument)
{
    const std::string good = bytesOnDisk();
    std::string garbled = good;
    // The search text is the start of the guest's comment, with a zero byte after each letter but
    // the last. The length 7 is given because a plain C string would end at the first zero.
    // Flipping the lowest bit turns the f into a g.
    garbled[garbled.find(std::string("f\0i\0r\0e", 7))] ^= 1;
    ModelFile newer = ModelFile::of(*document).value();
    // The version is raised first and readableFrom then takes the raised value: a header at
    // version 5 would become version 6, readable from 6 on.
    newer.header.readableFrom = ++newer.header.version;
    ASSERT_TRUE(newer.write(folder / "newer.tlx"));

    const std::pair<FilePath, StoreError> cases[] = {
        {folder / "missing.tlx", StoreError::NotFound},
        {folder.write("empty.tlx", ""), StoreError::NotAModel},
        {folder.write("text.tlx", "hello"), StoreError::NotAModel},
        {folder.write("short.tlx", good.substr(0, good.size() / 2)), StoreError::Corrupt},
        {folder.write("garbled.tlx", garbled), StoreError::Corrupt},
        {folder / "newer.tlx", StoreError::NewerVersion},
    };
    for (const auto& [file, error] : cases) {
        const auto opened = openModel(file);
        ASSERT_FALSE(opened) << file;
        EXPECT_EQ(opened.error().error, error) << file;
        EXPECT_THAT(opened.error().message.utf8(), HasSubstr(file.native()));
    }
    EXPECT_EQ(TalvoApplication::get().documents().size(), 1U);
}

TEST_F(ModelFileTest, AMutatedFileOpensAsTheSameModelOrIsRefused)
{
    const std::string good = bytesOnDisk();
    Mutator mutator;
    for (int round = 0; round < 300; ++round) {
        const std::string bytes = mutator.damage(good);
        // A refusal passes as well. What must not happen is that a damaged file opens with
        // different content.
        if (const auto opened = openModel(folder.write("mutated.tlx", bytes))) {
            EXPECT_EQ(modelSnapshot(*TestDocument(*opened)), modelSnapshot(*document));
        }
    }
}

TEST_F(ModelFileTest, AMutatedModelBehindAGoodChecksumIsSoundOrRefused)
{
    const ModelFile good = ModelFile::of(*document).value();
    Mutator mutator;
    for (int round = 0; round < 3000; ++round) {
        ModelFile file = good;
        // The damage goes into the model data of a copy in memory, which is loaded without being
        // written and reopened, so it is the loading code that has to cope with it.
        file.model = mutator.damage(good.model);
        const auto loaded = file.load([](ADocument&) {});
        if (!loaded)
            continue;
        const TestDocument opened(*loaded);
        // A model that loads here may differ from the good one, but its links must lead to
        // elements that exist and it must be possible to make a model file of it again.
        for (ElementId id : opened->elements().all()) {
            for (const ElementLink& link : opened->getElement(id)->links())
                ASSERT_TRUE(opened->isElementValid(link.target));
        }
        ASSERT_TRUE(ModelFile::of(*opened));
    }
}

TEST_F(ModelFileTest, AModelThatCouldNotBeReadBackDoesNotReplaceTheFile)
{
    const std::string before = bytesOnDisk();
    // The first spoiler stores a value that is not a number. The second hosts the host on its own
    // guest, which closes a loop.
    const std::function<void()> spoilers[] = {[&] { host->setValue(std::nan("")); },
                                              [&] { host->setHostId(guest->getId()); }};
    for (const auto& spoil : spoilers) {
        // Declared inside the loop, so each spoiler has its own transaction, and the save runs
        // while that is still open.
        const Transaction transaction(TransactionIdentity(), document.get());
        spoil();
        const auto saved = saveModel(*document, path);
        ASSERT_FALSE(saved);
        EXPECT_EQ(saved.error().error, StoreError::Unsavable);
    }
    EXPECT_EQ(bytesOnDisk(), before);
}

TEST_F(ModelFileTest, ASaveThatIsKilledOrRunsOutOfRoomLeavesThePreviousFile)
{
    const std::string before = bytesOnDisk();
    // Makes the document differ from the file, so that a save which went through would show in the
    // bytes.
    document.add();
    const auto saveWithin = [&](rlim_t size, void (*onExcess)(int)) {
        const rlimit limit{size, size};
        const rlimit noCore{};
        // The limit and the handler last as long as the process, so this runs only in the child
        // that EXPECT_EXIT starts. Writing past the limit raises SIGXFSZ, which kills the process
        // by default; with the signal ignored, the write fails with an error instead, and the save
        // has to report it.
        setrlimit(RLIMIT_FSIZE, &limit);
        // The default action of SIGXFSZ also dumps core, and a limit of zero keeps the child from
        // leaving one.
        setrlimit(RLIMIT_CORE, &noCore);
        std::signal(SIGXFSZ, onExcess);
        // Leaves without running the exit handlers and static destructors inherited from the
        // parent. The code is 0 for a completed save and 1 for a refused one.
        std::_Exit(saveModel(*document, path) ? 0 : 1);
    };
    // No room at all, a random size, and one byte less than the previous file.
    for (rlim_t size : {rlim_t(0), rlim_t(Mutator().below(before.size())), rlim_t(before.size() - 1)}) {
        EXPECT_EXIT(saveWithin(size, SIG_DFL), testing::KilledBySignal(SIGXFSZ), "");
        EXPECT_EXIT(saveWithin(size, SIG_IGN), testing::ExitedWithCode(1), "");
        EXPECT_EQ(bytesOnDisk(), before);
    }
}

TEST_F(ModelFileTest, ASaveThatIsKilledAtAnyMomentLeavesAFileThatOpens)
{
    const std::string before = modelSnapshot(*document);
    document.add();
    Mutator chance;
    for (int round = 0; round < 10; ++round) {
        const pid_t saver = fork();
        ASSERT_GE(saver, 0);
        // Only the child sees 0 here, and it saves over and over until it is killed.
        while (saver == 0)
            (void)saveModel(*document, path);
        constexpr int longestWaitMicroseconds = 30000;
        // A random wait of up to 30 milliseconds lets the kill land at different points of a save,
        // or before the first one.
        usleep(chance.below(longestWaitMicroseconds));
        kill(saver, SIGKILL);
        // Once the child is reaped, nothing writes to the file any more while it is opened below.
        waitpid(saver, nullptr, 0);

        const auto opened = openModel(path);
        ASSERT_TRUE(opened) << opened.error().message;
        EXPECT_THAT(modelSnapshot(*TestDocument(*opened)), testing::AnyOf(before, modelSnapshot(*document)));
    }
}

} // namespace
} // namespace tlv
