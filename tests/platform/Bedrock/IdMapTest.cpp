/*
 * Runs IdSet and IdMap side by side with an ordered map through thousands of random steps and
 * demands the same answer at each one. The seed is fixed, so a failure can be repeated.
 */
#include "Bedrock/Core/IdMap.h"

#include <gmock/gmock.h>

#include <random>

namespace tlv {
namespace {

TEST(IdMap, AndItsSetOfIdsBehaveAsTheOrderedContainersAcrossPagesAndSigns)
{
    using Entries = Arr<std::pair<ElementId, int>>;
    std::mt19937 random(1);
    IdSet ids;
    IdMap<int> values;
    Map<ElementId, int> expected;
    // The first pass mostly fills the containers, the second only erases, the third mixes both on
    // what is left.
    for (const unsigned insertsInTen : {8u, 0u, 5u}) {
        for (int step = 1; step < 3000; ++step) {
            // Ids run from -100 to 199, and each seventh step moves 2^40 higher, far from the
            // rest.
            const ElementId id(std::int64_t(random() % 300) - 100 + (step % 7 == 0 ? std::int64_t(1) << 40 : 0));
            // Zero stands for an absent id; steps start at 1 so that no stored value is mistaken
            // for it.
            const int before = expected.contains(id) ? expected[id] : 0;
            ASSERT_EQ(ids.contains(id), before != 0);
            ASSERT_EQ(values[id], before);
            if (random() % 10 < insertsInTen) {
                ASSERT_EQ(ids.insert(id), before == 0);
                values.set(id, expected[id] = step);
            } else {
                ASSERT_EQ(ids.erase(id), expected.erase(id) == 1);
                ASSERT_EQ(values.take(id), before);
            }
        }
        EXPECT_EQ(values.size(), expected.size());
        // Iteration must follow signed order, negative ids first.
        EXPECT_TRUE(Entries(values.begin(), values.end()) == Entries(expected.begin(), expected.end()));

        // A reader keeps the page that it found last, and answers as the map does whatever the order of the ids.
        IdMap<int>::Reader reader(values);
        for (int probe = 0; probe < 1000; ++probe) {
            const ElementId id(std::int64_t(random() % 300) - 100 + (probe % 5 == 0 ? std::int64_t(1) << 40 : 0));
            ASSERT_EQ(reader[id], expected.contains(id) ? expected[id] : 0) << id.value();
        }
    }
}

} // namespace
} // namespace tlv
