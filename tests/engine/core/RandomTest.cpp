// The one generator: repeatable for a seed, integers exclude the upper bound, floats
// include both ends.
#include "engine/core/Random.h"

#include <gtest/gtest.h>

#include <set>

namespace {

// The draws are repeated in the same order, int then float, because a seed fixes the sequence and
// not the single call.
TEST(RandomTest, SameSeedSameSequence) {
    engine::Random::Seed(42);
    const int a = engine::Random::Range(0, 1000000);
    const float b = engine::Random::Range(0.0f, 1.0f);
    engine::Random::Seed(42);
    EXPECT_EQ(engine::Random::Range(0, 1000000), a);
    EXPECT_EQ(engine::Random::Range(0.0f, 1.0f), b);
}

TEST(RandomTest, IntegersExcludeTheUpperBoundAndCoverTheRange) {
    engine::Random::Seed(1);
    std::set<int> seen;
    // With 2000 draws over four values, a missed value is practically impossible, and the fixed
    // seed gives the same result on every run.
    for (int i = 0; i < 2000; ++i) seen.insert(engine::Random::Range(3, 7));
    EXPECT_EQ(seen, (std::set<int>{3, 4, 5, 6}));
    EXPECT_EQ(engine::Random::Range(0, 1), 0);
    // An empty range gives its lower bound, the one case here where the result equals the upper
    // bound.
    EXPECT_EQ(engine::Random::Range(5, 5), 5);
}

TEST(RandomTest, FloatsStayWithinBothEnds) {
    engine::Random::Seed(1);
    for (int i = 0; i < 5000; ++i) {
        const float f = engine::Random::Range(-0.5f, 0.5f);
        ASSERT_GE(f, -0.5f);
        ASSERT_LE(f, 0.5f);
    }
    EXPECT_EQ(engine::Random::Range(2.0f, 2.0f), 2.0f);
}

} // namespace
