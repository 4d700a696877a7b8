// A glyph's distance field says what the glyph's coverage says (its overlapping contours
// leave no seams inside it), measures true distances to the edge, and runs clear at its
// border, so that the widest rim stays inside the quad it is drawn on.
#include "engine/text/GlyphField.h"

#include "tests/engine/text/DisplayFontTest.h"

#include <cmath>
#include <string>
#include <vector>

using engine::BakeGlyphField;
using engine::GlyphField;

namespace {
class GlyphFieldTest : public DisplayFontTest {
protected:
    float Scale() const { return stbtt_ScaleForPixelHeight(&face->Info(), GlyphField::FieldPixelHeight); }
};

float At(const GlyphField& field, int x, int y) {
    return GlyphField::Distance(field.Texels[static_cast<size_t>(y) * field.Width + x]);
}
} // namespace

TEST_F(GlyphFieldTest, InsideAndOutsideFollowTheCoverageOfEveryGlyphShown) {
    std::vector<int> codepoints;
    for (int c = 0x21; c <= 0x7E; ++c) codepoints.push_back(c);
    for (int c : {0xC9, 0xD8, 0xE9, 0xF6, 0x152, 0x20AC}) codepoints.push_back(c);
    constexpr int R = GlyphField::Reach;
    for (int c : codepoints) {
        const GlyphField field = BakeGlyphField(*face, Glyph(c));
        ASSERT_GT(field.Width, 2 * R) << c;
        ASSERT_EQ(field.Texels.size(), static_cast<size_t>(field.Width * field.Height)) << c;
        // The rasteriser's own picture of the glyph in the field's box.
        const int w = field.Width - 2 * R, h = field.Height - 2 * R;
        std::vector<unsigned char> coverage(static_cast<size_t>(w * h), 0);
        stbtt_MakeGlyphBitmap(&face->Info(), coverage.data(), w, h, w, Scale(), Scale(), Glyph(c));
        int wrong = 0;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const unsigned char cover = coverage[static_cast<size_t>(y * w + x)];
                const float d = At(field, x + R, y + R);
                // A whole pixel inside is at least half a pixel from the edge (the bake
                // is good to about a third of one); a seam reads about 0 all along it.
                if ((cover == 255 && d < 0.1f) || (cover == 0 && d > -0.1f)) ++wrong;
            }
        EXPECT_EQ(wrong, 0) << "code point " << c;
        float border = -1e9f;
        for (int x = 0; x < field.Width; ++x)
            border = std::max({border, At(field, x, 0), At(field, x, field.Height - 1)});
        for (int y = 0; y < field.Height; ++y)
            border = std::max({border, At(field, 0, y), At(field, field.Width - 1, y)});
        EXPECT_LE(border, -(R - 1.0f)) << "code point " << c;
    }
}

TEST_F(GlyphFieldTest, DistancesNearTheEdgeAreTheOutlinesOwn) {
    // Simple contours, where the outline's exact distances are the truth.
    for (int c : {'I', 'O'}) {
        const GlyphField field = BakeGlyphField(*face, Glyph(c));
        int w = 0, h = 0, x0 = 0, y0 = 0;
        unsigned char* exact = stbtt_GetGlyphSDF(&face->Info(), Scale(), Glyph(c), GlyphField::Reach, 128, 16.0f, &w,
                                                 &h, &x0, &y0);
        ASSERT_TRUE(exact);
        ASSERT_EQ(w, field.Width);
        ASSERT_EQ(h, field.Height);
        EXPECT_EQ(field.BoxMin.x, static_cast<float>(x0));
        EXPECT_EQ(field.BoxMax.y, static_cast<float>(-y0));
        float worst = 0.0f, sum = 0.0f;
        int count = 0;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const float truth = (static_cast<float>(exact[y * w + x]) + 0.5f - 128.0f) / 16.0f;
                if (truth < -5.0f || truth > 2.0f) continue; // the fill's edge and the rims outside it
                const float error = std::abs(At(field, x, y) - truth);
                worst = std::max(worst, error);
                sum += error;
                ++count;
            }
        stbtt_FreeSDF(exact, nullptr);
        EXPECT_LT(worst, 0.6f) << static_cast<char>(c);
        EXPECT_LT(sum / static_cast<float>(count), 0.15f) << static_cast<char>(c);
    }
}

TEST_F(GlyphFieldTest, ASpaceHasNoField) {
    const GlyphField field = BakeGlyphField(*face, Glyph(' '));
    EXPECT_EQ(field.Width, 0);
    EXPECT_TRUE(field.Texels.empty());
}
