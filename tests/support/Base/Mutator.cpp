/*
 * Damages input by applying one to three random edits, all drawn from one engine, so equal seeds
 * and an equal order of calls give equal damage.
 */
#include "Mutator.h"

#include <cstdlib>
#include <gtest/gtest.h>

namespace tlv {

Mutator::Mutator() : m_engine(GTEST_FLAG_GET(shuffle) ? testing::UnitTest::GetInstance()->random_seed() : 0) {}

int Mutator::rounds(int usual)
{
    const char* asked = std::getenv("TALVO_DAMAGE_ROUNDS");
    const int rounds = asked ? std::atoi(asked) : 0;
    return rounds > 0 ? rounds : usual;
}

std::string Mutator::damage(std::string bytes)
{
    constexpr std::size_t longestRun = 16;
    // Half the time one place, otherwise two or three; the loop stops early once an erase has left
    // nothing, as below(0) would divide by zero.
    for (std::size_t places = below(2) ? 1 : 2 + below(2); places > 0 && !bytes.empty(); --places) {
        const std::size_t at = below(bytes.size());
        switch (below(10)) {
        case 0:
            // Three times in four this cuts 1 to 16 bytes; otherwise it cuts off everything from
            // `at`.
            bytes.erase(at, below(4) ? 1 + below(longestRun) : std::string::npos);
            break;
        case 1:
            bytes.insert(at, bytes, below(bytes.size()), 1 + below(longestRun));
            break;
        case 2:
        case 3:
            bytes[at] = static_cast<char>(bytes[at] ^ (1 << below(8)));
            break;
        case 4:
        case 5:
            // Counts, enumerators and ids are small numbers.
            bytes[at] = static_cast<char>(below(longestRun));
            break;
        default:
            bytes[at] = static_cast<char>(m_engine());
        }
    }
    return bytes;
}

} // namespace tlv
