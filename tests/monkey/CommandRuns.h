#pragma once

#include "Bedrock/Core/Containers.h"
#include "Bedrock/Files/FilePath.h"

#include <string>
#include <utility>

namespace tlv {

class Monkey;

/// Writes how often each command of the catalogue ran, one a line, but for the spared ones.
void writeTimesEachRan(const Monkey& monkey, const FilePath& file);

/// How often each command ran over several runs, and in how many of them.
class CommandRuns {
public:
    /// What one run wrote with `writeTimesEachRan`.
    void add(const FilePath& file);
    /// Each command, how often it ran and in how many runs, and then those that ran in none.
    void print(const char* runs) const;

private:
    struct Runs {
        int times = 0;
        int runs = 0;
    };
    Map<std::string, Runs> m_commands;
};

} // namespace tlv
