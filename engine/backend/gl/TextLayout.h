// TextLayout: places the glyphs of a text in an atlas's pixels: lines split at '\n' and,
// with a wrap width, at the last space that keeps a line inside it (a single word wider
// than the width overflows rather than being cut). x = 0 is each line's alignment line
// (its left edge, centre or right edge); y = 0 is the top of the first line, y up, so
// lines go down into negative y.
#pragma once

#include "engine/backend/gl/FontAtlas.h"
#include "engine/ui/Text.h"

#include <string>
#include <vector>

namespace engine::backend {

struct PlacedGlyph {
    const Glyph* Source = nullptr;
    Vec2 Pen{0.0f}; // on the baseline
};

struct TextBlock {
    std::vector<PlacedGlyph> Glyphs;
    float Width = 0.0f;  // widest line
    float Height = 0.0f; // top of the first line to the bottom of the last
    int Lines = 1;
    Vec2 Caret{0.0f};    // pen after the last character, on its baseline
};

TextBlock LayoutText(FontAtlas& atlas, const std::string& text, TextAlign align, float wrapWidth = 0.0f);

} // namespace engine::backend
