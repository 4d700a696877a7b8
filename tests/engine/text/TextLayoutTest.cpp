// What is fitted is what is drawn: the text fitter and the renderer's layout read the
// same bytes as the same characters, with the display face's metrics, so a name (typed
// well or stored damaged) is measured with the width it is drawn with.
#include "engine/text/TextLayout.h"

#include "engine/EngineContext.h"
#include "engine/assets/Resources.h"
#include "engine/text/DisplayFont.h"
#include "engine/text/Utf8.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextFit.h"

#include <gtest/gtest.h>

using engine::FontMetrics;
using engine::LayoutText;
using engine::TextAlign;

namespace {
class TextLayoutTest : public testing::Test {
protected:
    void SetUp() override {
        engine::EngineContext::Get().Reset();
        engine::Resources::SetRoot(std::string(SINKSHOT_SOURCE_DIR) + "/assets");
        face = engine::DisplayFont::Get();
        ASSERT_TRUE(face) << "the display font is needed to measure";
    }
    void TearDown() override { engine::EngineContext::Get().Reset(); }

    // The width the renderer lays `text` out with, baked at `pixelHeight` device pixels
    // and drawn at `fontSize` reference pixels.
    float Drawn(const std::string& text, float fontSize, int pixelHeight) const {
        FontMetrics metrics(face, static_cast<float>(pixelHeight));
        const float units = fontSize / static_cast<float>(pixelHeight); // reference pixels per device pixel
        return LayoutText(metrics, text, TextAlign::Left).Advance * units;
    }

    std::shared_ptr<const engine::FontFace> face;
};
} // namespace

TEST_F(TextLayoutTest, FittedWidthsAreDrawnWidths) {
    struct Case {
        const char* Bytes;
        float At100 = 0.0f; // width at size 100, when the case pins one
    };
    const Case cases[] = {
        {"\xC3\x28", 74.4f},        // a lead byte, then '(': a mark and the bracket
        {"\xE2\x82", 44.9f},        // a sequence cut off at the end: one mark
        {"Ada"},
        {"Zo\xC3\xAB \xE2\x82\xAC"},
        {"a\xFF" "b\x80"},           // bytes that start nothing
        {"ab\xF0\x9F\x98"},          // cut off after three of four bytes
        {"\xED\xA0\x80x"},           // a surrogate
        {"\xC0\xAF\xE0\x80\xAF"},    // overlong forms
        {"W W  "},                   // trailing spaces count: the caret goes after them
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(std::string(c.Bytes)));
        const float fitted = engine::TextFit::LineWidth(c.Bytes, 100.0f);
        EXPECT_GT(fitted, 0.0f);
        EXPECT_EQ(fitted, Drawn(c.Bytes, 100.0f, 100));
        if (c.At100 > 0.0f) {
            EXPECT_NEAR(fitted, c.At100, 0.05f);
        }
        // A device that bakes at another height draws the same width, to rounding.
        EXPECT_NEAR(Drawn(c.Bytes, 100.0f, 137), fitted, fitted * 1e-4f);
        FontMetrics metrics(face, 100.0f);
        EXPECT_EQ(LayoutText(metrics, c.Bytes, TextAlign::Left).Glyphs.size(), engine::DecodeUtf8(c.Bytes).size())
            << "one glyph drawn for each character read";
    }
}

TEST_F(TextLayoutTest, ANameCutToFitIsCutBetweenCharactersAndDrawnAtItsFittedWidth) {
    engine::Text label;
    label.FontSize = 60.0f;
    label.MinFontSize = 40.0f;
    label.ShrinkToFit = true;
    for (const char* name : {"W\xE2\x82W\xE2\x82W\xE2\x82W\xE2\x82W\xE2\x82W\xE2\x82",
                             "\xC3\xAB\xC3\xAB\xC3\xAB\xC3\xAB\xC3\xAB\xC3\xAB\xC3\xAB\xC3\xAB\xC3\xAB\xC3\xAB"}) {
        SCOPED_TRACE(testing::PrintToString(std::string(name)));
        label.text = name;
        const float box = 150.0f;
        const engine::FittedText fitted = engine::TextFit::Fit(label, box);
        ASSERT_NE(fitted.Shown, label.text) << "too wide at the smallest size: cut";
        EXPECT_LE(fitted.Width, box);
        const std::string kept = fitted.Shown.substr(0, fitted.Shown.size() - 3); // without the ellipsis
        EXPECT_EQ(kept, label.text.substr(0, engine::PrefixBytes(label.text, engine::CountCodePoints(kept))));
        FontMetrics metrics(face, fitted.FontSize);
        EXPECT_EQ(fitted.Width, LayoutText(metrics, fitted.Shown, TextAlign::Left).Advance);
    }
}

TEST_F(TextLayoutTest, WrapsAtTheLastSpaceThatFitsAndAlignsTheInk) {
    FontMetrics metrics(face, 50.0f);
    const float word = LayoutText(metrics, "Sink", TextAlign::Left).Width;
    const engine::TextBlock wrapped = LayoutText(metrics, "Sink Sink Sinkshotsinkshot", TextAlign::Left, word * 2.5f);
    EXPECT_EQ(wrapped.Lines, 2) << "two words on the first line; the long one overflows on its own";
    EXPECT_GT(wrapped.Width, word * 2.5f);
    EXPECT_EQ(LayoutText(metrics, "a\nb\nc", TextAlign::Left).Lines, 3);

    const engine::TextBlock centred = LayoutText(metrics, "Sink  ", TextAlign::Center);
    EXPECT_NEAR(centred.Glyphs.front().Pen.x, -word * 0.5f, 1e-3f) << "trailing spaces are not centred";
    EXPECT_GT(centred.Advance, centred.Width);
}
