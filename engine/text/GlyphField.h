// GlyphField: a glyph's signed distance field, the picture text is drawn from at every
// size: each texel holds the distance from its centre to the glyph's edge, so one field
// gives a crisp edge magnified or shrunk, and a rim of any width up to the field's
// reach (the outline a label draws in the same pass as its fill).
// Baked once per glyph at FieldPixelHeight: the glyph's coverage rasterised by
// stb_truetype at Supersample times that, each pixel's distance to the nearest pixel of
// the other side found by an exact Euclidean distance transform (the coverage of the
// pixels on the edge places the edge inside them), and each texel the mean of its
// supersampled pixels. Coverage, not the outline's curves, decides what is inside: the
// display face is built of overlapping contours, whose inner edges are no edges at all.
// Texels run in rows top down; the byte is OnEdge on the edge and rises by
// TexelsPerPixel for each field pixel inside (falls outside), saturating Reach pixels
// from it.
#pragma once

#include "engine/math/MathTypes.h"
#include "engine/text/FontFace.h"

#include <cstdint>
#include <vector>

namespace engine {

struct GlyphField {
    // The pixel height a field is baked at: the face's ascent minus descent.
    static constexpr float FieldPixelHeight = 64.0f;
    static constexpr int Supersample = 2;
    // How far from the edge a distance is kept, in field pixels: the widest rim a text
    // can draw, together with its anti-aliased edge. At the smallest text drawn (12
    // pixels, a rim of 1) that needs 1.5 pixels of 12, or 8 field pixels.
    static constexpr int Reach = 8;
    static constexpr int OnEdge = 128;
    static constexpr float TexelsPerPixel = 127.0f / static_cast<float>(Reach);

    int Width = 0, Height = 0; // texels; 0 for a glyph without ink (a space)
    // The field's box in field pixels from the pen on the baseline, y up: texel (0, 0)
    // covers the top-left field pixel.
    Vec2 BoxMin{0.0f}, BoxMax{0.0f};
    std::vector<uint8_t> Texels;

    // The distance a texel stands for, in field pixels, positive inside the glyph.
    static float Distance(uint8_t texel);
};

// The field of glyph `glyphIndex` (an index of the face, as in GlyphMetrics::Index).
GlyphField BakeGlyphField(const FontFace& face, int glyphIndex);
struct FieldSize {
    int Width = 0, Height = 0;
};
// The texels its field will have, found without baking it: 0 x 0 for a glyph without ink.
FieldSize GlyphFieldSize(const FontFace& face, int glyphIndex);

} // namespace engine
