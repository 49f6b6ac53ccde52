#pragma once

#include "Bedrock/Core/Containers.h"

#include <string>

namespace tlv {

/// How often each command, editor and dialog ran.
class Tally {
public:
    void count(const std::string& kind, const std::string& name, int times = 1) { m_counts[{kind, name}] += times; }
    int times(const std::string& kind, const std::string& name) const
    {
        const auto found = m_counts.find({kind, name});
        return found == m_counts.end() ? 0 : found->second;
    }
    /// A line for each: kind, name, count.
    void print() const;

private:
    Map<std::pair<std::string, std::string>, int> m_counts;
};

} // namespace tlv
