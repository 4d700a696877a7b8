// TextFit: fits a label that must stay on one line (a nickname) into its box: the
// label's size when it fits, else a smaller size down to its minimum, else the minimum
// size with the text cut and an ellipsis. A width is the pen's advance over the line as
// the renderer lays it out (engine/text: the same reading of the bytes, the same face,
// the same glyph metrics), so a text is fitted with the width it is drawn with, and
// headless runs and their tests see it too. Without any font (see DisplayFont) texts are
// left as they are.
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
    // The display font's width of `utf8` at `fontSize` reference pixels: its widest line
    // up to the pen's end (0 when no font is available).
    static float LineWidth(const std::string& utf8, float fontSize);
    // `text` fitted into `boxWidth` reference pixels, if it asks for it (ShrinkToFit).
    static FittedText Fit(const Text& text, float boxWidth);
};

} // namespace engine
