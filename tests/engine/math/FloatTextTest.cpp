/*
 * Checks that a float's shortest decimal text parses back to the identical float, and that
 * ShortestFloat gives the double 2.8 and not the widened 2.79999995.
 */
#include "engine/math/FloatText.h"

#include <gtest/gtest.h>

TEST(FloatTextTest, ShortestTextReadsBackAsTheSameFloat) {
    EXPECT_EQ(engine::ShortestFloatText(2.8f), "2.8");
    EXPECT_EQ(engine::ShortestFloatText(40.0f), "40");
    EXPECT_EQ(engine::ShortestFloatText(0.1f), "0.1");
    EXPECT_EQ(engine::ShortestFloat(2.8f), 2.8);
    for (float f : {1.0f / 3.0f, 1e-7f, 123456.789f, -0.5f})
        EXPECT_EQ(std::strtof(engine::ShortestFloatText(f).c_str(), nullptr), f);
}
