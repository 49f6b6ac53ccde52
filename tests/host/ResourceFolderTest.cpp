/*
 * Takes the bundled add-in from loading to serving, through the same calls that a document uses
 * for its external resources. The fixture names one scratch folder in the options, loads the
 * add-in and fills the folder with a sound table, a damaged one and a link that leads out to a
 * second folder. The tests then load by path and judge the status, the content and the reference
 * that come back. The second test changes and finally removes the folder, so its steps depend on
 * their order.
 */
#include "Bedrock/Files/FileUtil.h"
#include "Bedrock/Options/Options.h"
#include "TalvoDB/Resources/ExternalResourceLoading.h"
#include "TalvoDB/Resources/ExternalResourceServiceUtils.h"
#include "TalvoHost/AddIns/AddInLoader.h"
#include "TestApp/AppTest.h"
#include "TestBase/ScratchFolder.h"

#include <gmock/gmock.h>

#include <filesystem>

namespace tlv {
namespace {

using testing::HasSubstr;
using Status = ExternalResourceLoadStatus;

/// The id of the bundled add-in's resource server.
constexpr GUIDvalue folderServer{"9a4e2c71-5b8d-4f36-a0c9-3d7e1f6b8a53"};

/// The bundled Resource Folder, started over a scratch folder of its own, beside another that it must not serve.
class ResourceFolderTest : public AppTest {
protected:
    ResourceFolderTest()
    {
        // Written before the add-in is loaded, so that the folder is already set whenever the
        // add-in reads it.
        getOptionsForWrite()->writeProfileString("ResourceFolder", "Folder", folder.path().asAString());
        loader.loadAll();
        folder.write("office.txt", "# Office\n01\tGeneral\n01.10\tExisting walls to stay\t01\n");
        folder.write("damaged.txt", "01\tGeneral\nNo tab on this line\n");
        outside.write("secret.txt", "01\tNot to be served\n");
        // The link lies inside the served folder and its target outside, so a check of the path's
        // text alone would let it through.
        std::filesystem::create_symlink((outside / "secret.txt").native(), (folder / "escape.txt").native());
    }

    ExternalResourceLoadData load(const AString& path)
    {
        return ExternalResourceUtils::loadExternalResource(
            document(), {folderServer, BuiltInExternalResourceTypes::KeynoteTable, path},
            ExternalResourceLoadOperation::Explicit);
    }

    static std::size_t rowsOf(const ExternalResourceLoadData& loaded)
    {
        // Content of another kind, or none, casts to null and counts as 0 rows, so a failed load
        // shows as a wrong count and not as a crash.
        const auto* table = dynamic_cast<const KeynoteTableLoadContent*>(loaded.getLoadContent_());
        return table ? table->entries().size() : 0;
    }

    ScratchFolder folder;
    ScratchFolder outside;
    // Declared after the folders, so it is destroyed before them. The callback turns a failed load
    // into a test failure that says why.
    AddInLoader loader{{{AddInLoader::bundledFolder() / "ResourceFolder"}, false, [](const AString&, const AString&) {
                            ADD_FAILURE() << "the bundled add-in did not load";
                        }}};
};

TEST_F(ResourceFolderTest, ServesOnlyTheTablesInsideItsFolderAndNamesTheBadLine)
{
    ASSERT_NE(ExternalResourceServiceUtils::getServerById(folderServer), nullptr);
    const ExternalResourceLoadData office = load("office.txt");
    EXPECT_EQ(office.getLoadStatus(), Status::Success);
    EXPECT_EQ(rowsOf(office), 2u) << "the comment is no row";
    EXPECT_EQ(office.getExternalResourceReference().getLoadedVersion().length(), 64) << "a SHA-256 in hexadecimal";

    const ExternalResourceLoadData damaged = load("damaged.txt");
    EXPECT_EQ(damaged.getLoadStatus(), Status::Unreadable);
    // The first line of damaged.txt is a proper row; the second has no tab, and the message has to
    // name that one.
    EXPECT_THAT(damaged.getLoadContent_()->getFailureReason().utf8(), HasSubstr("Line 2"));

    // The first three lead to a file that exists, by climbing out, by a full path and through the
    // link, so their status comes from where the file lies. The last names no file at all.
    for (const AString& path : {AString("../") + outside.path().fileName() + "/secret.txt",
                                (outside / "secret.txt").asAString(), AString("escape.txt"), AString("gone.txt")}) {
        SCOPED_TRACE(path.utf8());
        EXPECT_EQ(load(path).getLoadStatus(), Status::NotFound);
    }
}

TEST_F(ResourceFolderTest, AnEditedTableIsOldAndAFolderThatIsGoneFailsItsServer)
{
    // The reference that a load gives back carries the version that was loaded, which the later
    // status checks compare with the file as it then is.
    ExternalResourceReference table = load("office.txt").getExternalResourceReference();
    EXPECT_EQ(table.getResourceVersionStatus(), ResourceVersionStatus::Current);
    folder.write("office.txt", "01\tGeneral\n02\tFinishes\n");
    EXPECT_EQ(table.getResourceVersionStatus(), ResourceVersionStatus::OutOfDate);

    std::filesystem::remove_all(folder.path().native());
    const ExternalResourceLoadData failed = load("office.txt");
    // With the folder itself gone, the path that loaded before gives ServerFailure and not the
    // NotFound of a single missing file.
    EXPECT_EQ(failed.getLoadStatus(), Status::ServerFailure);
    EXPECT_THAT(failed.getLoadContent_()->getFailureReason().utf8(), HasSubstr("cannot be read"));
    EXPECT_EQ(table.getResourceVersionStatus(), ResourceVersionStatus::Unknown);
}

} // namespace
} // namespace tlv
