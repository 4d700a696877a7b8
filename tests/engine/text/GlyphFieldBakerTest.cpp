// Fields baked ahead on worker threads are the fields baked in place, each handed over
// once, whatever order they are asked for in and however the workers race the asker;
// a baker dropped while it bakes waits its workers out.
#include "engine/text/GlyphFieldBaker.h"

#include "tests/engine/text/DisplayFontTest.h"

#include <algorithm>
#include <string>
#include <vector>

using engine::GlyphFieldBaker;

using GlyphFieldBakerTest = DisplayFontTest;

TEST_F(GlyphFieldBakerTest, HandsOverEachListedFieldOnceAsBakedInPlace) {
    // Repeats (the space twice, a glyph the face lacks for two characters) are baked once.
    std::vector<int> glyphs = GlyphFieldBaker::PrintableAscii(*face);
    ASSERT_EQ(glyphs.size(), 94u);
    for (int c : {0x20, 0x20, 0xE9, 0x4E00, 0x4E01}) glyphs.push_back(Glyph(c));
    // One thread leaves most fields to the asker; four race it.
    for (int threads : {1, 4}) {
        GlyphFieldBaker baker(face, glyphs, threads);
        // Asked for from the end, against the workers' order.
        for (auto at = glyphs.rbegin(); at != glyphs.rend(); ++at) {
            const int glyph = *at;
            const bool repeat = std::find(glyphs.rbegin(), at, glyph) != at;
            const auto field = baker.Take(glyph);
            if (repeat) {
                EXPECT_FALSE(field) << "glyph " << glyph << " was handed over twice, " << threads << " threads";
                continue;
            }
            ASSERT_TRUE(field) << "glyph " << glyph << ", " << threads << " threads";
            const engine::GlyphField inPlace = engine::BakeGlyphField(*face, glyph);
            EXPECT_EQ(field->Width, inPlace.Width) << glyph;
            EXPECT_EQ(field->Height, inPlace.Height) << glyph;
            EXPECT_EQ(field->BoxMin, inPlace.BoxMin) << glyph;
            EXPECT_EQ(field->BoxMax, inPlace.BoxMax) << glyph;
            EXPECT_TRUE(field->Texels == inPlace.Texels) << "glyph " << glyph << "'s texels differ, " << threads << " threads";
        }
        EXPECT_FALSE(baker.Take(Glyph('A'))) << "a field was handed over twice";
        EXPECT_FALSE(baker.Take(Glyph(0xC9))) << "a glyph outside the list was handed over";
    }
}

TEST_F(GlyphFieldBakerTest, ABakerDroppedWhileBakingWaitsForItsWorkers) {
    for (int round = 0; round < 20; ++round) {
        GlyphFieldBaker baker(face, GlyphFieldBaker::PrintableAscii(*face), 4);
        if (round % 2) {
            EXPECT_TRUE(baker.Take(Glyph('W')));
        }
    }
}

TEST_F(GlyphFieldBakerTest, WithoutAFaceItHandsOverNothing) {
    GlyphFieldBaker baker(nullptr, {1, 2, 3}, 2);
    EXPECT_FALSE(baker.Take(2));
}
