// FontMetrics: the one source of glyph metrics: a face's glyphs at one pixel height
// (advance, kerning, the box of the glyph's pixels) and its line metrics. The text
// fitter measures with it and the renderer lays glyphs out and rasterises with it, so a
// text is fitted with the widths it is drawn with. Metrics are read on first use of a
// code point and kept.
#pragma once

#include "engine/math/MathTypes.h"
#include "engine/text/FontFace.h"

#include <cstdint>
#include <memory>
#include <unordered_map>

namespace engine {

struct GlyphMetrics {
    uint32_t Ordinal = 0;  // 0, 1, 2... in the order this FontMetrics first met the glyphs
    int Index = 0;         // glyph index in the face, for kerning and rasterising
    float Advance = 0.0f;  // pixels
    // The glyph's pixels from the pen on the baseline, y up; empty for a space.
    Vec2 BoxMin{0.0f}, BoxMax{0.0f};
    bool HasInk() const { return BoxMax.x > BoxMin.x && BoxMax.y > BoxMin.y; }
};

class FontMetrics {
public:
    FontMetrics(std::shared_ptr<const FontFace> face, float pixelHeight);
    FontMetrics(const FontMetrics&) = delete;
    FontMetrics& operator=(const FontMetrics&) = delete;

    // Stays at the same address for the life of this object.
    const GlyphMetrics& Glyph(uint32_t codepoint);
    float Kerning(const GlyphMetrics& left, const GlyphMetrics& right) const;

    const FontFace& Face() const { return *face; }
    float PixelHeight() const { return pixelHeight; }
    float Scale() const { return scale; } // pixels per font unit
    float Ascent() const { return ascent; }
    float Descent() const { return descent; } // negative
    float LineHeight() const { return ascent - descent + lineGap; }
    float CapHeight() const { return capHeight; }

private:
    std::shared_ptr<const FontFace> face;
    float pixelHeight;
    float scale;
    float ascent = 0, descent = 0, lineGap = 0, capHeight = 0;
    std::unordered_map<uint32_t, GlyphMetrics> glyphs;
};

} // namespace engine
