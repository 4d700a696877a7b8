// Glyphs packed into atlas pages without overlap.
#include "engine/render/GlyphShelf.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

using engine::GlyphShelf;

// Boxes are measured with their padding on both sides, starting at the returned spot, so the
// padding too must stay on the page and clear of other glyphs.
TEST(GlyphShelf, PacksGlyphsInsideTheirPagesWithoutOverlap) {
    struct Box {
        GlyphShelf::Spot Spot;
        int Width, Height;
    };
    GlyphShelf shelf(128);
    std::vector<Box> boxes;
    // The fixed seed repeats the same sizes on each run with the same standard library.
    std::mt19937 random(3);
    std::uniform_int_distribution<int> side(1, 40);
    for (int i = 0; i < 300; ++i) {
        const int w = side(random), h = side(random);
        const auto spot = shelf.Place(w, h);
        ASSERT_TRUE(spot);
        ASSERT_TRUE(spot->Page == shelf.Pages() - 1) << "glyphs go onto the newest page";
        boxes.push_back({*spot, w + 2 * GlyphShelf::Padding, h + 2 * GlyphShelf::Padding});
    }
    // The padded boxes average about 24.5 pixels a side, some 180,000 pixels in all against 128 *
    // 128 = 16,384 a page, so one page cannot hold them.
    EXPECT_GT(shelf.Pages(), 1);
    for (size_t i = 0; i < boxes.size(); ++i) {
        const Box& a = boxes[i];
        EXPECT_GE(a.Spot.X, 0);
        EXPECT_GE(a.Spot.Y, 0);
        EXPECT_LE(a.Spot.X + a.Width, 128) << i;
        EXPECT_LE(a.Spot.Y + a.Height, 128) << i;
        for (size_t j = 0; j < i; ++j) {
            const Box& b = boxes[j];
            // Boxes that only touch count as apart, hence >= and not >.
            const bool apart = a.Spot.Page != b.Spot.Page || a.Spot.X >= b.Spot.X + b.Width ||
                               b.Spot.X >= a.Spot.X + a.Width || a.Spot.Y >= b.Spot.Y + b.Height ||
                               b.Spot.Y >= a.Spot.Y + a.Height;
            ASSERT_TRUE(apart) << "boxes " << j << " and " << i << " overlap";
        }
    }
}

TEST(GlyphShelf, EmptyOrOversizedGlyphsGetNoPlace) {
    GlyphShelf shelf(64);
    EXPECT_FALSE(shelf.Place(0, 10));
    EXPECT_FALSE(shelf.Place(61, 10)); // 61 + 2 * 2 padding > 64
    // A refused glyph must not open a page. The next one, 60 + 4 = 64, fills a page exactly and
    // still fits.
    EXPECT_EQ(shelf.Pages(), 0);
    EXPECT_TRUE(shelf.Place(60, 60));
}
