// TextFit: fits a label that must stay on one line (a nickname) into its box: the
// label's size when it fits, else a smaller size down to its minimum, else the minimum
// size with the text cut and an ellipsis. Widths come from the display font itself
// (advances and kerning through stb_truetype, on the CPU), the same metrics the
// renderer lays glyphs out with, so headless layout and its tests see what is drawn.
// Without the font file (an install without assets) texts are left as they are.
#pragma once

#include <string>

namespace engine {

class Text;

struct FittedText {
    std::string Shown;   // the text to draw
    float FontSize = 0.0f;
    float Width = 0.0f;  // of Shown at FontSize, reference pixels
};

class TextFit {
public:
    // The display font's width of one line of `utf8` at `fontSize` reference pixels
    // (0 when the font is not available).
    static float LineWidth(const std::string& utf8, float fontSize);
    // `text` fitted into `boxWidth` reference pixels, if it asks for it (ShrinkToFit).
    static FittedText Fit(const Text& text, float boxWidth);
};

} // namespace engine
