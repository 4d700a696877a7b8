// Atlas pages sized to their glyphs: a power of two that holds at least 64 padded em
// squares of the height, within [64, 1024], and never smaller than the height above it.
#include "engine/backend/gl/Font.h"
#include "engine/backend/gl/FontAtlas.h"

#include <gtest/gtest.h>

using engine::backend::FontPageSize;

TEST(FontPageSize, HoldsSixtyFourGlyphsUpToTheLargestPage) {
    int previous = 0;
    for (int height = 6; height <= engine::backend::Font::MaxPixelHeight; ++height) {
        const int size = FontPageSize(height);
        EXPECT_EQ(size & (size - 1), 0) << height;
        EXPECT_GE(size, engine::backend::MinFontPageSize) << height;
        EXPECT_LE(size, engine::backend::MaxFontPageSize) << height;
        EXPECT_GE(size, previous) << height;
        if (size < engine::backend::MaxFontPageSize) {
            const int perRow = size / (height + 4);
            EXPECT_GE(perRow * perRow, 64) << height;
        }
        // The largest glyphs still fit a page with their padding.
        EXPECT_GT(size, height * 3 / 2 + 4) << height;
        previous = size;
    }
    EXPECT_EQ(FontPageSize(20), 256); // a body text's page: 1/16 of the largest
}
