// TextLayout: places the glyphs of a text in the pixels of a FontMetrics: lines split at
// '\n' and, with a wrap width, at the last space that keeps a line inside it (a single
// word wider than the width overflows rather than being cut). x = 0 is each line's
// alignment line (its left edge, centre or right edge); y = 0 is the top of the first
// line, y up, so lines go down into negative y. The renderer draws these places and the
// text fitter measures them, so what is fitted is what is drawn.
#pragma once

#include "engine/text/FontMetrics.h"
#include "engine/text/TextAlign.h"

#include <string_view>
#include <vector>

namespace engine {

struct PlacedGlyph {
    const GlyphMetrics* Metrics = nullptr; // owned by the FontMetrics laid out with
    Vec2 Pen{0.0f}; // on the baseline
};

struct TextBlock {
    std::vector<PlacedGlyph> Glyphs;
    float Width = 0.0f;   // of the widest line's ink (trailing spaces left out): what alignment centres
    float Advance = 0.0f; // of the widest line up to its pen's end (trailing spaces in): where a caret goes
    float Height = 0.0f;  // top of the first line to the bottom of the last
    int Lines = 1;
    Vec2 Caret{0.0f};     // pen after the last character, on its baseline
};

TextBlock LayoutText(FontMetrics& metrics, std::string_view text, TextAlign align, float wrapWidth = 0.0f);

} // namespace engine
