/*
 * Checks the behaviour at the edges: address space running out, a worker that throws, a pool with
 * no free worker and a fatal assertion. Tests that lower a process limit or end the process run
 * through inChildProcess, so the test runner keeps its own limits and survives. A forked child
 * cannot record a failure in its parent, so the memory tests answer with a ChildResult code that
 * the parent compares. The pool tests use ThrowingTask, which can be held on an event, and the
 * stack tests search the recorded text for function names.
 */
#include "Bedrock/Core/ThreadPool.h"
#include "Bedrock/Diagnostics/CrashReport.h"
#include "Bedrock/Diagnostics/DbgWarn.h"
#include "Bedrock/Diagnostics/MemoryReport.h"
#include "Bedrock/Files/FileUtil.h"

#include <gmock/gmock.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace tlv {
namespace {

using testing::HasSubstr;

/// Runs `child` in a forked process, whose exit code it answers; a signal answers 128 and more.
int inChildProcess(const std::function<int()>& child)
{
    const pid_t pid = fork();
    // _exit skips the exit handlers and the flushing of buffers copied from the parent. Without it
    // the child would return into the test and run the remaining ones a second time.
    if (pid == 0)
        _exit(child());
    int status = 0;
    waitpid(pid, &status, 0);
    // A child ended by SIGABRT, signal 6 on Linux, answers 134.
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

/// Leaves the process this much address space beyond what it has mapped.
bool limitAddressSpace(std::uint64_t headroom)
{
    // The limit covers the whole address space in bytes, while this size is in KiB. What is mapped
    // already must therefore be multiplied by 1024 and added to the headroom.
    const std::int64_t mapped = MemoryReport::statusKibibytes("VmSize");
    const rlimit limit{.rlim_cur = static_cast<rlim_t>(mapped) * 1024 + headroom,
                       .rlim_max = static_cast<rlim_t>(mapped) * 1024 + headroom};
    // With a size of zero or less the limit is not touched and the answer is false. The hard limit
    // is lowered too, and an ordinary process cannot raise it again, so this belongs in a child
    // process.
    return mapped > 0 && setrlimit(RLIMIT_AS, &limit) == 0;
}

constexpr std::uint64_t headroom = 600 * MemoryReport::mebibyte;

// The codes stay below 128, where the answers for signals begin.
enum ChildResult { Passed = 0, LimitRefused = 2, WrongCount = 3, NotExhausted = 4, CannotAllocateAfter = 5 };

TEST(MemoryExhaustionTest, TheAddressSpaceIsReservedUpToWhatTheLimitLeavesAndTheProcessGoesOn)
{
    EXPECT_EQ(inChildProcess([] {
                  if (!limitAddressSpace(headroom))
                      return int(LimitRefused);
                  // Must be read before the reservation, since the expected count is derived from
                  // it.
                  const std::uint64_t available = MemoryReport::availableAddressSpace();
                  const std::uint64_t reserved = MemoryReport::exhaustAddressSpace();
                  // 200 MiB are left over, and a little goes to the allocator's own bookkeeping.
                  const std::uint64_t expected = available / MemoryReport::mebibyte - 200;
                  // Both counts are in MiB. With 590 MiB available, 390 are expected, and 382 to
                  // 390 pass. Adding 8 on the left avoids a subtraction that could wrap in
                  // unsigned arithmetic.
                  if (reserved > expected || reserved + 8 < expected)
                      return int(WrongCount);
                  std::vector<char> after(MemoryReport::mebibyte, 'x');
                  return after.back() == 'x' ? int(Passed) : int(CannotAllocateAfter);
              }),
              Passed);
}

TEST(MemoryExhaustionTest, TheHeapTestMeetsTheLimitAndTheProcessGoesOn)
{
    EXPECT_EQ(inChildProcess([] {
                  if (!limitAddressSpace(headroom))
                      return int(LimitRefused);
                  std::size_t taken = 0;
                  const MemoryReport::HeapExhaustion outcome =
                      MemoryReport::exhaustHeap(64 * MemoryReport::mebibyte, &taken);
                  // A count of zero would mean that the limit was reported without any memory
                  // having been taken.
                  if (outcome == MemoryReport::HeapExhaustion::NotExhausted || taken == 0)
                      return int(NotExhausted);
                  // What it took is given back, and the process goes on allocating.
                  std::vector<char> after(MemoryReport::mebibyte, 'x');
                  return after.back() == 'x' ? int(Passed) : int(CannotAllocateAfter);
              }),
              Passed);
}

TEST(MemoryReportTest, TheAvailableSpaceFollowsTheLimitAndNeverWraps)
{
    EXPECT_EQ(inChildProcess([] {
                  if (!limitAddressSpace(headroom))
                      return int(LimitRefused);
                  const std::uint64_t available = MemoryReport::availableAddressSpace();
                  // Mappings made since the limit was set may use up some of the headroom, so 300
                  // to 600 MiB are accepted.
                  if (available > headroom || available < headroom / 2)
                      return int(WrongCount);
                  // One byte lies far below what is mapped already. Limit minus use would wrap to
                  // a huge unsigned number, so the answer has to be held at 0. The child keeps
                  // running, because lowering the limit does not unmap anything.
                  const rlimit tiny{.rlim_cur = 1, .rlim_max = 1};
                  setrlimit(RLIMIT_AS, &tiny);
                  return MemoryReport::availableAddressSpace() == 0 && MemoryReport::exhaustAddressSpace() == 0
                             ? int(Passed)
                             : int(WrongCount);
              }),
              Passed);
    const std::string summary = MemoryReport::summaryText();
    EXPECT_THAT(summary, HasSubstr("VmSize:"));
    EXPECT_THAT(summary, HasSubstr("Available address space:"));
    EXPECT_THAT(MemoryReport::allocatorXml(), HasSubstr("<malloc"));
}

class ThrowingTask final : public Task {
public:
    // Null lets the task throw at once. The task does not own the event, which must live until
    // body has passed the wait.
    ManualResetEvent* release = nullptr;

protected:
    int body() override
    {
        if (release)
            release->wait();
        makeAnException();
    }
};

TEST(ThreadPoolTest, AWorkersExceptionIsRaisedOnTheWaitingThreadWithTheStackWhereItWasMade)
{
    ManageThreadPool pool(1);
    auto task = std::make_shared<ThrowingTask>();
    ManualResetEvent done;
    ASSERT_TRUE(pool.tryInhabitWorker(task, &done));
    done.wait();
    try {
        task->rethrowIfCrashed();
        ADD_FAILURE() << "the task's exception was lost";
    } catch (const TestException& exception) {
        // The exception is caught on this thread but was made on the worker, so the name shows
        // that the stack was taken there.
        EXPECT_THAT(exception.stack(), HasSubstr("makeAnException"));
    }
    // The first call hands the exception over; a second one finds nothing left to raise.
    EXPECT_NO_THROW(task->rethrowIfCrashed());
}

TEST(ThreadPoolTest, ABusyPoolRefusesAtOnce)
{
    ManageThreadPool pool(1);
    ManualResetEvent release;
    ManualResetEvent firstDone;
    auto first = std::make_shared<ThrowingTask>();
    first->release = &release;
    ASSERT_TRUE(pool.tryInhabitWorker(first, &firstDone));
    ManualResetEvent secondDone;
    // The single worker is held by `release`, so a second task is refused instead of queued.
    // Nobody waits for secondDone.
    EXPECT_FALSE(pool.tryInhabitWorker(std::make_shared<ThrowingTask>(), &secondDone));
    EXPECT_FALSE(pool.tryInhabitWorker(nullptr, &secondDone));
    // Has to come before the wait, or the first task would never finish and the test would hang.
    release.set();
    firstDone.wait();
    EXPECT_TRUE(first->crashed());
    EXPECT_EQ(pool.workerNames(), std::vector<std::string>{"TalvoWorker1"});
}

/// The call that raises is its last instruction, so the address it would return to lies past its end.
[[noreturn]] __attribute__((noinline)) void raiseAsTheLastInstruction()
{
    // noreturn lets the compiler emit nothing after this call, and noinline keeps a frame of its
    // own to be named. Looking up the bare return address could name whatever function follows in
    // memory.
    makeAnException();
}

TEST(CrashReportTest, TheStackNamesAFunctionThatEndsInTheCallThatRaised)
{
    try {
        raiseAsTheLastInstruction();
    } catch (const TestException& exception) {
        EXPECT_THAT(exception.stack(), HasSubstr("raiseAsTheLastInstruction"));
    }
}

TEST(CrashReportTest, AFatalAssertionWritesTheReasonAndTheStackBeforeTheProcessEnds)
{
    const int ended = inChildProcess([] {
        fatalAssert(false);
        // Reached only if the assertion lets the process go on; the exit code 0 then fails the
        // check for a signal.
        return 0;
    });
    EXPECT_GE(ended, 128);
    // The report stays on disk after the child has died, which is how the parent gets to read it.
    const Arr<FilePath> reports = FileUtil::listFiles(CrashReports::folder(), "crash-*.txt");
    ASSERT_FALSE(reports.empty());
    const std::string report = FileUtil::readFile(reports.back()).value_or("");
    EXPECT_THAT(report, HasSubstr("Reason: Assertion failed: line"));
    EXPECT_THAT(report, HasSubstr("ReportsAndMemoryTest.cpp"));
    EXPECT_THAT(report, HasSubstr("Version: "));
    EXPECT_THAT(report, HasSubstr("Thread: "));
    EXPECT_THAT(report, HasSubstr("Journal: (none is being recorded)"));
    EXPECT_THAT(report, HasSubstr("dbgCrash"));
}

} // namespace
} // namespace tlv
