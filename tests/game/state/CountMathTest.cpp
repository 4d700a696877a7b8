// CountMath: sums and differences of counts held at the type's limits.
#include "game/state/CountMath.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace {

// Runs pairs of counts through Add and Subtract and expects any result outside the type's range to
// stop at the nearest limit instead of wrapping, first for int32_t in a table, then for other
// widths and for unsigned types.
constexpr int32_t Max = std::numeric_limits<int32_t>::max();
constexpr int32_t Min = std::numeric_limits<int32_t>::min();

TEST(CountMathTest, SumsAndDifferencesSaturateAtTheLimits) {
    struct Case {
        int32_t a, b, sum, difference;
    };
    // Max - 6 plus 6 reaches the limit exactly without clamping, while Min + 3 minus 5 would pass
    // it by 2 and stops at Min.
    const Case cases[] = {
        {2, 3, 5, -1},
        {Max, 30, Max, Max - 30},
        {Max, 1, Max, Max - 1},
        {Max - 6, 6, Max, Max - 12},
        {Max, -1, Max - 1, Max},
        {Min, -1, Min, Min + 1},
        {Min, 1, Min + 1, Min},
        {Min + 3, 5, Min + 8, Min},
        {Max, Min, -1, Max},
        {Min, Max, -1, Min},
        {0, Min, Min, Max},
        {-1, Min, Min, Max},
        {0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CountMath::Add(c.a, c.b), c.sum) << c.a << " + " << c.b;
        EXPECT_EQ(CountMath::Subtract(c.a, c.b), c.difference) << c.a << " - " << c.b;
    }
}

TEST(CountMathTest, WorksForEveryWidthAndSignedness) {
    EXPECT_EQ(CountMath::Add<int64_t>(std::numeric_limits<int64_t>::max(), 1), std::numeric_limits<int64_t>::max());
    EXPECT_EQ(CountMath::Subtract<uint32_t>(3u, 5u), 0u);
    EXPECT_EQ(CountMath::Add<uint8_t>(250, 10), 255);
    // Signed overflow is not allowed in a constant expression, so this would not compile if Add
    // overflowed before clamping.
    static_assert(CountMath::Add(Max, 1) == Max, "usable in constant expressions");
}

} // namespace
