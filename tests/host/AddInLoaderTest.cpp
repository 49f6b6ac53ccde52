/*
 * Writes small add-in folders into a scratch folder, runs a loader over them and compares the
 * refusals it reports with those expected. The question about unsigned add-ins is answered by a
 * hook, whose reply and call count are globals, so a test sets the reply before it loads and reads
 * the count afterwards. A last test loads the bundled add-ins from the standard folders instead
 * and follows one service's servers until the loader is gone.
 */
#include "TalvoHost/AddIns/AddInLoader.h"
#include "Bedrock/Files/FileUtil.h"
#include "Bedrock/Hooks/UIIFun.h"
#include "TalvoDB/ExternalServices/ExternalServiceRegistry.h"
#include "TalvoDB/Hooks/ModelHooks.h"
#include "TalvoUI/ExternalServices/ExternalServiceUIServices.h"
#include "TestApp/AppTest.h"
#include "TestBase/ScratchFolder.h"

namespace tlv {
namespace {

using testing::HasSubstr;
using testing::IsEmpty;

constexpr const char* sampleId = "3e1f7c2a-9b84-4d61-a0f5-6c2e8d9b1a47";

/// A library that loads but is no add-in: it lacks the entry points.
const FilePath someLibrary = "/lib/x86_64-linux-gnu/libz.so.1";

// The values are pasted into the JSON without escaping, so a quote or backslash in one would
// garble the manifest.
std::string manifest(const std::string& name, const std::string& id, const std::string& library, int version = 1)
{
    return R"({"name": ")" + name + R"(", "id": ")" + id + R"(", "vendor": "Tests", "library": ")" + library +
           R"(", "interfaceVersion": )" + std::to_string(version) + "}";
}

// The fixture's constructor sets only this count back to zero; `answer` keeps what the test before
// it left.
int asked = 0;
int answer = ButtonId::Cancel;

int countAndAnswer(const AString&, const AString&, const AString&, bool)
{
    ++asked;
    return answer;
}

class AddInLoaderTest : public AppTest {
protected:
    AddInLoaderTest() { asked = 0; }

    /// A folder of one add-in, with a copy of `library` as its library.
    FilePath addIn(const std::string& folder, const std::string& text, const FilePath& library = someLibrary)
    {
        FileUtil::createDirectory(addIns / folder);
        addIns.write(FilePath(folder) / "manifest.json", text);
        // The copy is called lib.so whatever its source, so manifests name that file. A source
        // that cannot be read gives an empty file.
        addIns.write(FilePath(folder) / "lib.so", FileUtil::readFile(library).value_or(""));
        return addIns / folder / "lib.so";
    }

    /// The reasons for the add-ins that were not loaded, by their names.
    Arr<std::pair<std::string, std::string>> loadAll()
    {
        Arr<std::pair<std::string, std::string>> refused;
        // Each call builds a new loader and drops it on return, so an answer that holds in the
        // next call is remembered outside the loader.
        AddInLoader loader({{addIns.path()}, true, [&](const AString& name, const AString& reason) {
                                refused.emplace_back(name.utf8(), reason.utf8());
                            }});
        loader.loadAll();
        return refused;
    }

    ScratchFolder addIns;
    UIIFunInstallation<int(const AString&, const AString&, const AString&, bool)> question{UIHook::confirmUnsignedAddIn,
                                                                                           countAndAnswer};
};

// The prefixes a to h keep the folders in the order of the expected table, which is compared by
// index.
TEST_F(AddInLoaderTest, RefusesWhatItCannotTrustToRunWithAReasonAndGoesOn)
{
    addIn("a-garbled", "{\"name\": ");
    addIn("b-no-id", R"({"name": "NoId", "vendor": "Tests", "library": "lib.so", "interfaceVersion": 1})");
    addIn("c-spaced", manifest("Two Words", sampleId, "lib.so"));
    addIn("d-later", manifest("Later", sampleId, "lib.so", 2));
    // Passes through its own folder's name but ends at a-garbled/lib.so, a file that exists, so
    // only the resolved path tells that it lies outside.
    addIn("e-outside", manifest("Outside", sampleId, "../e-outside/../a-garbled/lib.so"));
    addIn("f-absent", manifest("Absent", sampleId, "none.so"));
    addIn("g-first", manifest("First", sampleId, "lib.so"));
    addIn("h-twin", manifest("Twin", sampleId, "lib.so"));
    answer = ButtonId::Yes;

    const auto refused = loadAll();
    // Has to stop the test on another count, because the loop below indexes the expected table by
    // the refusals.
    ASSERT_EQ(refused.size(), 8u);
    const struct {
        const char* name;
        // The first two go by their folders' names, although the second manifest does give a name;
        // the others go by the name in the manifest.
        const char* reason;
    } expected[] = {{"a-garbled", "not valid"},
                    {"b-no-id", "gives no \"id\""},
                    {"c-spaced", "only letters, digits and underscores"},
                    {"Later", "version 2 of the add-in interface"},
                    {"Outside", "does not lie within its folder"},
                    {"Absent", "is missing"},
                    {"First", "lacks the function talvoAddInStart"},
                    {"Twin", "Another add-in has its id"}};
    for (std::size_t i = 0; i < refused.size(); ++i) {
        EXPECT_EQ(refused[i].first, expected[i].name);
        EXPECT_THAT(refused[i].second, HasSubstr(expected[i].reason)) << expected[i].name;
    }
    // Only First gets as far as the question. Twin is turned away for its id before anyone is
    // asked.
    EXPECT_EQ(asked, 1);
}

TEST_F(AddInLoaderTest, AlwaysTrustsALibraryUntilItChanges)
{
    const FilePath library = addIn("trusted", manifest("Trusted", sampleId, "lib.so"));
    answer = ButtonId::No;
    // Declining is the user's choice, not a failure, so no reason is reported.
    EXPECT_THAT(loadAll(), IsEmpty());
    EXPECT_EQ(asked, 1);

    answer = ButtonId::Ok;
    // The one refusal is the missing entry point of the copied library, which shows that loading
    // was tried. The next call tries again without asking: the count stays at 2.
    EXPECT_EQ(loadAll().size(), 1u);
    EXPECT_EQ(asked, 2);
    EXPECT_EQ(loadAll().size(), 1u);
    EXPECT_EQ(asked, 2);

    // Appending to the file changes its content but not its path or manifest, and the question
    // returns.
    FileUtil::memoryToFile(FileUtil::readFile(library).value_or("") + "changed", library);
    answer = ButtonId::Cancel;
    EXPECT_THAT(loadAll(), IsEmpty());
    EXPECT_EQ(asked, 3);
}

TEST_F(AddInLoaderTest, ALibraryThatDoesNotLoadIsReported)
{
    addIns.write("not-a-library.so", "plain text");
    addIn("broken", manifest("Broken", sampleId, "lib.so"), addIns / "not-a-library.so");
    answer = ButtonId::Yes;
    const auto refused = loadAll();
    ASSERT_EQ(refused.size(), 1u);
    EXPECT_THAT(refused[0].second, HasSubstr("does not load"));
}

TEST_F(AddInLoaderTest, TheBundledAddInsServeTheirServicesWithoutAsking)
{
    const auto servers = [] {
        return ExternalServiceRegistry::getRegisteredServerIds(ViewSheetSetUIService::serviceId);
    };
    {
        // The inner block ends the loader's life, so the servers are counted once while it exists
        // and once after it is gone.
        AddInLoader loader({AddInLoader::standardFolders({}), true, [](const AString& name, const AString& reason) {
                                ADD_FAILURE() << name.utf8() << ": " << reason.utf8();
                            }});
        loader.loadAll();
        EXPECT_EQ(asked, 0);
        EXPECT_EQ(servers().size(), 1u);
    }
    EXPECT_THAT(servers(), IsEmpty()) << "the add-in takes its server back as it stops";
}

} // namespace
} // namespace tlv
