/*
 * Scales a face's font units to pixels, line metrics once in the constructor and glyphs on their
 * first lookup, after which the map answers.
 */
#include "engine/text/FontMetrics.h"

#include <stb/stb_truetype.h>

namespace engine {

// The face must not be null, as its tables are read here at once.
FontMetrics::FontMetrics(std::shared_ptr<const FontFace> fontFace, float height)
    : face(std::move(fontFace)), pixelHeight(height) {
    const stbtt_fontinfo& info = face->Info();
    scale = stbtt_ScaleForPixelHeight(&info, pixelHeight);
    int a = 0, d = 0, g = 0;
    stbtt_GetFontVMetrics(&info, &a, &d, &g);
    ascent = static_cast<float>(a) * scale;
    descent = static_cast<float>(d) * scale;
    lineGap = static_cast<float>(g) * scale;
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    // Without a box for H, an ascent of 20 pixels gives a cap height of 14.
    capHeight = stbtt_GetCodepointBox(&info, 'H', &x0, &y0, &x1, &y1) ? static_cast<float>(y1) * scale : ascent * 0.7f;
}

const GlyphMetrics& FontMetrics::Glyph(uint32_t codepoint) {
    if (auto it = glyphs.find(codepoint); it != glyphs.end()) return it->second;
    const stbtt_fontinfo& info = face->Info();
    GlyphMetrics glyph;
    // Taken before the insert, so the first glyph gets 0 and the third 2.
    glyph.Ordinal = static_cast<uint32_t>(glyphs.size());
    glyph.Index = stbtt_FindGlyphIndex(&info, static_cast<int>(codepoint));
    int advance = 0, bearing = 0;
    stbtt_GetGlyphHMetrics(&info, glyph.Index, &advance, &bearing);
    glyph.Advance = static_cast<float>(advance) * scale;
    // The rasteriser's own box (whole pixels, y down), so that a glyph's quad covers
    // exactly the bitmap baked for it.
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    stbtt_GetGlyphBitmapBox(&info, glyph.Index, scale, scale, &x0, &y0, &x1, &y1);
    if (x1 > x0 && y1 > y0) {
        // Negating y swaps the ends: y0 = -10 and y1 = 2 become BoxMin.y = -2 and BoxMax.y = 10.
        glyph.BoxMin = {static_cast<float>(x0), static_cast<float>(-y1)};
        glyph.BoxMax = {static_cast<float>(x1), static_cast<float>(-y0)};
    }
    // Rehashing an unordered_map does not move its elements, so references returned earlier stay
    // valid.
    return glyphs.emplace(codepoint, glyph).first->second;
}

float FontMetrics::Kerning(const GlyphMetrics& left, const GlyphMetrics& right) const {
    return static_cast<float>(stbtt_GetGlyphKernAdvance(&face->Info(), left.Index, right.Index)) * scale;
}

} // namespace engine
