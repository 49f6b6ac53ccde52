#pragma once

#include "Bedrock/Files/FilePath.h"

#include <cstdint>
#include <functional>

namespace tlv {

/// Runs of the program in one scratch folder, which is their home and their working directory. Each is a process of
/// its own that starts from the sample house alone, and answers whether it ended without a fault.
class Trial {
public:
    Trial();

    bool play(std::uint64_t seed, int steps) const;
    /// Plays the journal, and compares the outcome with that of `play` if that came before.
    bool replay() const;

    FilePath journal() const;
    /// Leaves the journal as it was, beside a new copy of the house.
    void reset() const;
    void discard() const;

private:
    bool runProcess(const std::function<void()>& work) const;

    FilePath m_folder;
};

} // namespace tlv
