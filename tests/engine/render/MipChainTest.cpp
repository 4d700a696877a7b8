// The mipmap chain made on the CPU: each level's size, and its pixels as the mean of the
// 2 x 2 pixels above them, an odd edge's last row or column counted twice.
#include "engine/render/MipChain.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

using engine::HalveRgba;
using engine::MipLevel;

TEST(MipChain, LevelsHalveDownToOnePixel) {
    const std::vector<std::pair<int, int>> expected = {{48, 36}, {24, 18}, {12, 9}, {6, 4}, {3, 2}, {1, 1}};
    MipLevel level{96, 72, std::vector<uint8_t>(96 * 72 * 4, 200)};
    for (const auto& [w, h] : expected) {
        level = HalveRgba(level.Rgba.data(), level.Width, level.Height);
        ASSERT_EQ(level.Width, w);
        ASSERT_EQ(level.Height, h);
        ASSERT_EQ(level.Rgba.size(), static_cast<size_t>(w * h * 4));
        EXPECT_EQ(level.Rgba.front(), 200); // a flat picture stays flat
    }
    const MipLevel strip = HalveRgba(std::vector<uint8_t>(8 * 1 * 4).data(), 8, 1);
    EXPECT_EQ(strip.Width, 4);
    EXPECT_EQ(strip.Height, 1);
}

TEST(MipChain, PixelsAreTheRoundedMeanOfTheirSquare) {
    // 3 x 2 pixels: red counts 0, 10, ... 50 row by row, blue and alpha stay 255.
    const std::vector<uint8_t> rgba = {0,  0, 255, 255, 10, 0, 255, 255, 20, 0, 255, 255,
                                       30, 0, 255, 255, 40, 0, 255, 255, 50, 0, 255, 255};
    const MipLevel level = HalveRgba(rgba.data(), 3, 2);
    ASSERT_EQ(level.Width, 1);
    ASSERT_EQ(level.Height, 1);
    EXPECT_EQ(level.Rgba[0], (0 + 10 + 30 + 40 + 2) / 4);
    EXPECT_EQ(level.Rgba[2], 255);
    EXPECT_EQ(level.Rgba[3], 255);

    // A single column: the last pixel of an odd height is counted with itself.
    const std::vector<uint8_t> column = {10, 0, 0, 0, 21, 0, 0, 0, 90, 0, 0, 0};
    const MipLevel half = HalveRgba(column.data(), 1, 3);
    ASSERT_EQ(half.Height, 1);
    EXPECT_EQ(half.Rgba[0], (10 + 10 + 21 + 21 + 2) / 4);
}
