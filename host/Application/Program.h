#pragma once

namespace tlv {

/// The whole of `talvo`. Answers the exit code: 0 on success, 1 on failure, 2 for a wrong command line.
int runProgram(int argc, char** argv);

} // namespace tlv
