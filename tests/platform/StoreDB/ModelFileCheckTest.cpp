/*
 * Runs the model file check on one small saved model, first against kinds of damage chosen by hand
 * and then against random damage. The fixture saves the model once and keeps its bytes. Damaged
 * content is derived from those bytes and goes through checkOf, which writes it to a separate
 * copy, so the saved file itself stays whole.
 */
#include "StoreDB/Checks/FCDetectingTask.h"

#include "Bedrock/Files/FileUtil.h"
#include "StoreDB/ModelFile.h"
#include "TalvoDB/Document/TalvoApplication.h"
#include "TestBase/Mutator.h"
#include "TestBase/ScratchFolder.h"
#include "TestModel/ModelFixture.h"

#include <gmock/gmock.h>

namespace tlv {
namespace {

class ModelFileCheckTest : public testing::Test {
protected:
    ModelFileCheckTest()
    {
        document.edit([&] { document->add<TestElement>(0.1); });
        EXPECT_TRUE(saveModel(*document, path));
        bytes = FileUtil::readFile(path).value();
    }

    FCModelState checkOf(const std::string& content)
    {
        const FilePath copy = folder.write("copy.tlx", content);
        return FCDetectingTask::runAndGetResult(copy, false);
    }

    ScratchFolder folder;
    FilePath path = folder / "model.tlx";
    TestDocument document;
    std::string bytes;
};

TEST_F(ModelFileCheckTest, EachKindOfDamageGetsItsState)
{
    const std::size_t openDocuments = TalvoApplication::get().documents().size();
    EXPECT_EQ(FCDetectingTask::runAndGetResult(path, false), FCModelState::Normal);
    EXPECT_EQ(FCDetectingTask::runAndGetResult(folder / "absent.tlx", false), FCModelState::Missing);
    EXPECT_EQ(checkOf("plain text, not a model"), FCModelState::NotAModel);
    EXPECT_EQ(checkOf(bytes.substr(0, bytes.size() / 2)), FCModelState::Truncated);
    // A local copy whose central is gone.
    EXPECT_EQ(FCDetectingTask::runAndGetResult(path, true), FCModelState::CentralMissing);
    // Checking opens nothing.
    EXPECT_EQ(TalvoApplication::get().documents().size(), openDocuments);
}

TEST_F(ModelFileCheckTest, DamagedCopiesGetAStateWithoutFailing)
{
    Mutator mutator;
    int damaged = 0;
    for (int copy = 0; copy < 40; ++copy) {
        const std::string mutated = mutator.damage(bytes);
        // Damage can leave the bytes as they were, and such a copy would say nothing here.
        if (mutated == bytes)
            continue;
        const FCModelState state = checkOf(mutated);
        EXPECT_TRUE(fcModelStateName(static_cast<int>(state)).has_value());
        // The comparison adds 0 or 1. A single damaged copy may still read as Normal, but not
        // every one of them.
        damaged += state != FCModelState::Normal;
    }
    EXPECT_GT(damaged, 0);
    // The count itself is no state, so asking for its name must give nothing.
    EXPECT_FALSE(fcModelStateName(fcModelStateCount).has_value());
    EXPECT_STREQ(*fcModelStateName(static_cast<int>(FCModelState::BadChecksum)), "BadChecksum");
}

} // namespace
} // namespace tlv
