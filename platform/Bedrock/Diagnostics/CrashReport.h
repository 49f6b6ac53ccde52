#pragma once

#include "Bedrock/Files/FilePath.h"
#include "Bedrock/Text/AString.h"

#include <exception>
#include <string>

namespace tlv {

/// The stack of the calling thread, a frame a line with its function's name where the binary keeps one.
std::string currentStackText(int framesToSkip = 0);

/// The exception that the developers' tests raise. It keeps the stack of the place that made it.
class TestException : public std::exception {
public:
    explicit TestException(std::string message);

    const char* what() const noexcept override { return m_message.c_str(); }
    const std::string& stack() const { return m_stack; }

private:
    std::string m_message;
    std::string m_stack;
};

/// Throws a `TestException` made here.
[[noreturn]] void makeAnException();

/// The reports of crashes and of exceptions that reached the dispatch, in the state folder.
namespace CrashReports {

FilePath folder();

/// Writes "crash-<time>.txt": the reason, the program's version, the thread, the stack and the journal being recorded.
/// Answers the file, or an empty path when it could not be written. Safe to call on the way out of the process.
FilePath writeCrashReport(const std::string& reason);

/// Writes "error-<time>.txt" with the exception's message and, when it kept one, its stack.
FilePath writeErrorReport(const std::string& message, const std::string& stack);

/// What `exception` says, and the stack it kept, if any.
void describe(const std::exception_ptr& exception, std::string* message, std::string* stack);

} // namespace CrashReports
} // namespace tlv
