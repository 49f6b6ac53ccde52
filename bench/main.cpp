/*
 * Runs the benchmarks in the real application on a real display, with its files kept in a
 * temporary folder. The benchmark library takes its arguments first; then the folder, the toolkit
 * and one workbench are set up in that order, and the benchmarks are registered and run. A
 * standard exception thrown on the way ends the program with a message and a failing exit code.
 */
#include "Bedrock/Core/ScopeExit.h"
#include "Bedrock/Files/AutoName.h"
#include "Bedrock/Files/FileUtil.h"
#include "Bedrock/Journal/ManageJournals.h"
#include "Bedrock/Options/Options.h"
#include "Bench/Benchmarks.h"
#include "Bench/Workbench.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <iostream>

namespace tlv {
namespace {

/// The user's options must not affect a run, nor the run leave journals and recent files behind.
void keepFilesIn(const FilePath& folder)
{
    for (const char* variable : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_STATE_HOME"})
        setenv(variable, folder.c_str(), true);
    FileUtil::createDirectory(AutoName::configDirectory());
    getOptionsForWrite()->useProfile(Profile());
}

void runBenchmarks()
{
    verify(!qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"),
           "a display; bench/run.sh provides one");
    const FilePath scratch = FileUtil::createTemporaryDirectory("talvo-bench");
    verify(!scratch.empty(), "a temporary folder");
    // Declared before the toolkit and the workbench, so it runs after both are destroyed, also
    // when an exception leaves the function.
    const ScopeExit tidy([&scratch] {
        ManageJournals::instance().stopRecording();
        FileUtil::remove(scratch);
    });
    keepFilesIn(scratch);

    const Owner<QApplication> toolkit = startToolkit(false);
    Workbench bench;
    registerBenchmarks(bench);
    registerBatchBenchmarks(bench);
    registerSpellingBenchmarks(bench);
    registerDebugBenchmarks(bench);
    registerCentralBenchmarks();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}

} // namespace
} // namespace tlv

int main(int argc, char** argv)
{
    // Takes the library's own flags out of argv, so what is left counts as unrecognized and ends
    // the run before a window opens.
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return EXIT_FAILURE;
    try {
        tlv::runBenchmarks();
        return EXIT_SUCCESS;
    } catch (const std::exception& failure) {
        std::cerr << "talvo-bench: " << failure.what() << '\n';
        return EXIT_FAILURE;
    }
}
