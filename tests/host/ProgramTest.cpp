/*
 * Runs the installed program as a child process and checks its exit code and what it prints. The
 * test first fills a scratch folder with models and journals, good and broken, and `runTalvo`
 * starts the program inside it, so the arguments can be bare file names.
 */
#include "Bedrock/Files/AutoName.h"
#include "Bedrock/Files/FileUtil.h"
#include "TestBase/ScratchFolder.h"

#include <gmock/gmock.h>

#include <cstdlib>

#include <sys/wait.h>

namespace tlv {
namespace {

using testing::HasSubstr;

struct ProgramRun {
    int exitCode;
    std::string output;
};

ProgramRun runTalvo(const ScratchFolder& folder, const std::string& arguments)
{
    const FilePath program = AutoName::installedDirectory() / "../../bin/talvo";
    // Without these variables the program finds no display even when the tests run on a desktop,
    // and the "no display" case depends on that. Each run overwrites `output`, which is read
    // before the next one starts.
    const std::string line = "cd '" + folder.path().native() + "' && env -u DISPLAY -u WAYLAND_DISPLAY " +
                             "-u QT_QPA_PLATFORM '" + program.native() + "' " + arguments + " >output 2>&1";
    const int status = std::system(line.c_str());
    // A program ended by a signal has no exit code. It gets -1, which matches no case, so a crash
    // cannot pass for a failure that was expected.
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, FileUtil::readFile(folder / "output").value_or("")};
}

TEST(Program, ExitsWithACodeAndTheReason)
{
    const ScratchFolder folder;
    folder.write("copy.tlx", *FileUtil::readFile(AutoName::installedDirectory() / "house.tlx"));
    folder.write("garbled.tlx", "no model");
    folder.write("good.journal", "Journal 2.200\nOpen copy.tlx\nCheck OpenViews 2\nEnd\n");
    folder.write("differs.journal", "Journal 2.200\nOpen copy.tlx\nCheck OpenViews 3\nEnd\n");
    folder.write("cut.journal", "Journal 2.200\nOpen copy.tlx\n");
    folder.write("garbled.journal", "Journal 2.200\nOpen \"copy.tlx\nEnd\n");

    const struct {
        const char* arguments;
        int exitCode;
        const char* says;
    } cases[] = {
        {"--hidden copy.tlx", 0, ""},
        {"--hidden missing.tlx", 1, "missing.tlx"},
        {"--hidden garbled.tlx", 1, "garbled.tlx"},
        {"--replay good.journal --hidden", 0, ""},
        {"--replay differs.journal --hidden", 1, "differs.journal:3: OpenViews: expected \"3\" but found \"2\""},
        {"--replay cut.journal --hidden", 1, "cut.journal:2: "},
        {"--replay garbled.journal --hidden", 1, "garbled.journal:2: "},
        {"--replay missing.journal --hidden", 1, "missing.journal"},
        {"copy.tlx", 1, "no display"},
        {"--dump-commands", 0, "ID_APP_EXIT"},
        {"--replay", 2, "Usage:"},
        {"--hiden", 2, "--hiden"},
    };
    for (const auto& [arguments, exitCode, says] : cases) {
        const ProgramRun run = runTalvo(folder, arguments);
        EXPECT_EQ(run.exitCode, exitCode) << arguments << '\n' << run.output;
        EXPECT_THAT(run.output, AllOf(HasSubstr(says), Not(HasSubstr("DBG_WARN")))) << arguments;
    }
}

} // namespace
} // namespace tlv
