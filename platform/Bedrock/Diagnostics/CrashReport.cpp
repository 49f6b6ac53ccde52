/*
 * Composes crash and error reports as text and writes each to a new file in the reports folder.
 * `reportText` builds the common layout, `writeReport` finds a free name and stores the text, and
 * the public functions supply the first line and the stack. A crash report takes the stack of the
 * calling thread, while an error report is given one, such as `describe` reads from a caught
 * `TestException`. The two macros configure Boost.Stacktrace and must stand before its header is
 * included.
 */
#define BOOST_STACKTRACE_LINK
#define BOOST_STACKTRACE_USE_BACKTRACE
#include "CrashReport.h"

#include "Bedrock/Api/Exceptions.h"
#include "Bedrock/Files/AutoName.h"

#include <boost/stacktrace.hpp>

#include <chrono>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iomanip>
#include <sstream>
#include <thread>

#include <pthread.h>
#include <unistd.h>

namespace tlv {
namespace {

constexpr const char* programVersion = "0.1.0";
// Room for the 15 characters that Linux allows in a thread name and the terminating zero.
constexpr std::size_t threadNameLength = 16;

std::string timeStamp()
{
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    const auto millis =
        std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % std::milli::den;
    std::tm parts{};
    // UTC keeps the names in order when the local clock shifts for daylight saving.
    gmtime_r(&seconds, &parts);
    char text[40];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &parts);
    // Three digits, so that the names sort by time.
    std::ostringstream stamp;
    stamp << text << "-" << std::setw(3) << std::setfill('0') << millis;
    return stamp.str();
}

std::string threadDescription()
{
    char name[threadNameLength] = {};
    pthread_getname_np(pthread_self(), name, sizeof name);
    std::ostringstream text;
    // On Linux the main thread is the one whose thread id equals the process id.
    text << name << " (" << gettid() << (gettid() == getpid() ? ", main" : "") << ")";
    return text.str();
}

/// A new file of the reports folder; empty when the folder cannot be made.
FilePath newReportFile(const char* kind)
{
    const FilePath folder = CrashReports::folder();
    std::error_code error;
    std::filesystem::create_directories(folder.native(), error);
    // The error code decides, not the call's result, which is also false when the folder already
    // exists.
    if (error)
        return {};
    const std::string stamp = timeStamp();
    for (int attempt = 0;; ++attempt) {
        // Reports made in the same millisecond get "-1", "-2" and so on after the stamp.
        const std::string suffix = attempt == 0 ? "" : "-" + std::to_string(attempt);
        FilePath path = folder / (std::string(kind) + "-" + stamp + suffix + ".txt");
        if (!std::filesystem::exists(path.native()))
            return path;
    }
}

std::string journalText()
{
    const FilePath journal = AutoName::recordingJournalName();
    return journal.empty() ? std::string("(none is being recorded)") : journal.native();
}

/// The first line, the program's version, the thread, the journal being recorded and the stack.
std::string reportText(const std::string& firstLine, const std::string& stack)
{
    std::ostringstream text;
    text << firstLine << "\n"
         << "Version: " << programVersion << "\n"
         << "Thread: " << threadDescription() << "\n"
         << "Journal: " << journalText() << "\n"
         << "Stack:\n"
         << stack;
    return text.str();
}

FilePath writeReport(const char* kind, const std::string& text)
{
    const FilePath path = newReportFile(kind);
    if (path.empty())
        return {};
    std::ofstream file(path.native());
    file << text;
    // Buffered text may fail only when it is flushed, so the stream is tested after that. A file
    // that did not open fails the same test.
    file.flush();
    return file ? path : FilePath();
}

} // namespace

std::string currentStackText(int framesToSkip)
{
    // One more frame is skipped for this function itself: `writeCrashReport` passes 1, so two are
    // dropped and the list begins at its caller. The second argument, the largest `size_t`, leaves
    // the depth unlimited.
    const boost::stacktrace::stacktrace trace(static_cast<std::size_t>(framesToSkip) + 1, static_cast<std::size_t>(-1));
    std::ostringstream text;
    for (std::size_t index = 0; index < trace.size(); ++index) {
        // Each address is where a call returns to. When the call is the last instruction of its function, as a call
        // that never returns often is, that address lies past the function's end: the call itself lies just before.
        const auto* returnAddress = static_cast<const char*>(trace[index].address());
        const boost::stacktrace::frame call(returnAddress ? returnAddress - 1 : nullptr);
        text << std::setw(2) << index << "# " << boost::stacktrace::to_string(call) << "\n";
    }
    return text.str();
}

// The stack is taken while the exception is being made, because by the time a handler runs the
// frames below it are gone. The 1 leaves out this constructor.
TestException::TestException(std::string message) : m_message(std::move(message)), m_stack(currentStackText(1)) {}

void makeAnException()
{
    throw TestException("This is a test exception, raised on purpose to try the error reports.");
}

namespace CrashReports {

FilePath folder()
{
    return AutoName::stateDirectory() / "reports";
}

FilePath writeCrashReport(const std::string& reason)
{
    return writeReport("crash", reportText("Reason: " + reason, currentStackText(1)));
}

FilePath writeErrorReport(const std::string& message, const std::string& stack)
{
    // An empty stack is replaced by a note, so the section is not left blank.
    return writeReport("error", reportText("Error: " + message,
                                           stack.empty() ? std::string("(the exception kept no stack)\n") : stack));
}

void describe(const std::exception_ptr& exception, std::string* message, std::string* stack)
{
    // Rethrowing lets the handlers sort the exception by type, and the first match wins:
    // `TestException` must stand before `std::exception`, its base, or its stack would be lost.
    // The other handlers leave `*stack` as the caller passed it. `exception` must not be null.
    try {
        std::rethrow_exception(exception);
    } catch (const TestException& test) {
        *message = test.what();
        *stack = test.stack();
    } catch (const ApplicationException& application) {
        *message = application.getMessage().utf8();
    } catch (const std::exception& standard) {
        *message = standard.what();
    } catch (...) {
        *message = "An exception of an unknown kind";
    }
}

} // namespace CrashReports
} // namespace tlv
