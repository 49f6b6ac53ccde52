/*
 * Passes command counts from run to run as text, a descriptor and a number to the line, which are
 * then summed by name into one table.
 */
#include "CommandRuns.h"

#include "Bedrock/Diagnostics/DbgWarn.h"
#include "Bedrock/Files/FileUtil.h"
#include "Monkey.h"

#include <cstdio>
#include <sstream>

namespace tlv {

void writeTimesEachRan(const Monkey& monkey, const FilePath& file)
{
    std::string counts;
    for (const auto& [command, times] : monkey.timesEachRan())
        counts += command.getCoreDescriptor().utf8() + ' ' + std::to_string(times) + '\n';
    fatalAssert(FileUtil::memoryToFile(counts, file));
}

void CommandRuns::add(const FilePath& file)
{
    std::istringstream lines(FileUtil::readFile(file).value_or(""));
    std::string name;
    // `>>` splits at white space, so a name must hold none; the first pair that does not parse
    // ends the reading.
    for (int times = 0; lines >> name >> times;) {
        // A count of 0 makes an entry too, which lets `print` list the commands that never ran.
        Runs& command = m_commands[name];
        command.times += times;
        // Counts of 3, 0 and 2 from three files give 5 times in 2 runs.
        command.runs += times > 0 ? 1 : 0;
    }
}

void CommandRuns::print(const char* runs) const
{
    std::printf("Each command, how often it ran and in how many %s:\n", runs);
    std::string neverRan;
    int neverRanCount = 0;
    for (const auto& [name, command] : m_commands) {
        std::printf("  %-48s %8d %4d\n", name.c_str(), command.times, command.runs);
        if (command.runs == 0) {
            neverRan += "  " + name + '\n';
            ++neverRanCount;
        }
    }
    std::printf("Commands that ran in none: %d\n%s", neverRanCount, neverRan.c_str());
    std::fflush(stdout);
}

} // namespace tlv
