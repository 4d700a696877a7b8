// TextFit: see TextFit.h. This file also compiles stb_truetype for the whole engine
// (the renderer rasterises with the same code).
#include "engine/ui/TextFit.h"

#include "engine/assets/Resources.h"
#include "engine/ui/Text.h"

#define STB_TRUETYPE_IMPLEMENTATION
#include <stb/stb_truetype.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <vector>

namespace engine {

namespace {
constexpr const char* Ellipsis = "\xE2\x80\xA6"; // U+2026

// The display font, read once per resource root.
struct MeasureFont {
    std::string Root;
    std::string Data;
    stbtt_fontinfo Info{};
    bool Valid = false;
};

// The static font is reloaded only when the resource root changes. A failed read is remembered
// too, so a missing file is not looked for again on each measurement.
const MeasureFont& Font() {
    static MeasureFont font;
    static bool tried = false;
    if (!tried || font.Root != Resources::Root()) {
        tried = true;
        font = MeasureFont{};
        font.Root = Resources::Root();
        if (auto bytes = Resources::ReadFile(font.Root + "/Fonts/display.ttf")) {
            // Info keeps a pointer into these bytes, so they must reach their final place in the
            // static font before stbtt_InitFont runs, and stay unchanged while Info is in use.
            font.Data = std::move(*bytes);
            const auto* raw = reinterpret_cast<const unsigned char*>(font.Data.data());
            const int offset = stbtt_GetFontOffsetForIndex(raw, 0);
            font.Valid = offset >= 0 && stbtt_InitFont(&font.Info, raw, offset);
        }
    }
    return font;
}

// The code points of `utf8`; a malformed byte reads as U+FFFD, as the renderer reads it.
std::vector<uint32_t> CodePoints(const std::string& utf8) {
    std::vector<uint32_t> out;
    for (size_t i = 0; i < utf8.size();) {
        const auto c = static_cast<unsigned char>(utf8[i]);
        // The lead byte's high bits give the sequence length; 0 marks a stray continuation byte or
        // an invalid lead.
        const int length = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
        if (length == 0 || i + static_cast<size_t>(length) > utf8.size()) {
            out.push_back(0xFFFD);
            ++i;
            continue;
        }
        // The mask strips the length bits. For E2 80 A6, 0xE2 & 0x0F is 2, and appending six bits
        // from each following byte gives 0x80, then 0x2026.
        uint32_t cp = length == 1 ? c : c & (0x7F >> length);
        for (int k = 1; k < length; ++k) cp = cp << 6 | (static_cast<unsigned char>(utf8[i + static_cast<size_t>(k)]) & 0x3F);
        out.push_back(cp);
        i += static_cast<size_t>(length);
    }
    return out;
}

// Byte length of the first `count` characters of `utf8`.
size_t PrefixBytes(const std::string& utf8, size_t count) {
    size_t at = 0;
    // Steps over a lead byte and its continuation bytes together, so a cut never splits a
    // character; a count past the end gives the full size.
    for (size_t n = 0; n < count && at < utf8.size(); ++n) {
        ++at;
        while (at < utf8.size() && (static_cast<unsigned char>(utf8[at]) & 0xC0) == 0x80) ++at;
    }
    return at;
}
} // namespace

float TextFit::LineWidth(const std::string& utf8, float fontSize) {
    const MeasureFont& font = Font();
    if (!font.Valid || fontSize <= 0.0f) return 0.0f;
    int previous = 0;
    // Summed in unscaled font units and scaled once at the end, so the width grows in proportion
    // to the font size, which Fit relies on.
    int units = 0;
    for (uint32_t cp : CodePoints(utf8)) {
        const int glyph = stbtt_FindGlyphIndex(&font.Info, static_cast<int>(cp));
        int advance = 0, bearing = 0;
        stbtt_GetGlyphHMetrics(&font.Info, glyph, &advance, &bearing);
        if (previous) units += stbtt_GetGlyphKernAdvance(&font.Info, previous, glyph);
        units += advance;
        previous = glyph;
    }
    return static_cast<float>(units) * stbtt_ScaleForPixelHeight(&font.Info, fontSize);
}

FittedText TextFit::Fit(const Text& text, float boxWidth) {
    FittedText fitted{text.text, text.FontSize, LineWidth(text.text, text.FontSize)};
    // A zero width (empty text or no font) leaves here too, which keeps the division below from
    // dividing by zero.
    if (!text.ShrinkToFit || fitted.Width <= boxWidth || fitted.Width <= 0.0f || boxWidth <= 0.0f) return fitted;
    // At least one pixel, yet never above FontSize, so a large MinFontSize cannot enlarge the
    // text.
    const float minimum = std::min(text.FontSize, std::max(text.MinFontSize, 1.0f));
    // For example, size 64 measuring 400 in a box of 300 gives 48. With a minimum of 50 it stays
    // at 50, measures about 312 and goes on to be cut.
    fitted.FontSize = std::max(minimum, text.FontSize * boxWidth / fitted.Width);
    fitted.Width = LineWidth(fitted.Shown, fitted.FontSize);
    if (fitted.Width <= boxWidth) return fitted;
    // Still too wide at the smallest size: keep as many characters as fit before an ellipsis.
    const size_t characters = CodePoints(text.text).size();
    // The test comes before the decrement, so keep runs from characters - 1 down to 0. At 0 the
    // ellipsis alone is taken, even if it is wider than the box.
    for (size_t keep = characters; keep-- > 0;) {
        const std::string shown = text.text.substr(0, PrefixBytes(text.text, keep)) + Ellipsis;
        const float width = LineWidth(shown, fitted.FontSize);
        if (width <= boxWidth || keep == 0) {
            fitted.Shown = shown;
            fitted.Width = width;
            break;
        }
    }
    return fitted;
}

} // namespace engine
