#include "engine/ui/TextFit.h"

#include "engine/text/DisplayFont.h"
#include "engine/text/FontMetrics.h"
#include "engine/text/TextLayout.h"
#include "engine/text/Utf8.h"
#include "engine/ui/Text.h"

#include <algorithm>

namespace engine {

namespace {
constexpr const char* Ellipsis = "\xE2\x80\xA6"; // U+2026

float Width(FontMetrics& metrics, const std::string& utf8) { return LayoutText(metrics, utf8, TextAlign::Left).Advance; }

// A text scaled to the box's width is as wide as the box but for the rounding of the
// pen's sum, which may land a hair outside: scaled a hair less, it lands inside.
constexpr float ShrinkMargin = 1.0f - 1e-5f;
} // namespace

float TextFit::LineWidth(const std::string& utf8, float fontSize) {
    const std::shared_ptr<const FontFace>& face = DisplayFont::Get();
    if (!face || fontSize <= 0.0f) return 0.0f;
    FontMetrics metrics(face, fontSize);
    return Width(metrics, utf8);
}

FittedText TextFit::Fit(const Text& text, float boxWidth) {
    FittedText fitted{text.text, text.FontSize, LineWidth(text.text, text.FontSize)};
    if (!text.ShrinkToFit || fitted.Width <= boxWidth || fitted.Width <= 0.0f || boxWidth <= 0.0f) return fitted;
    const float minimum = std::min(text.FontSize, std::max(text.MinFontSize, 1.0f));
    fitted.FontSize = std::max(minimum, text.FontSize * boxWidth / fitted.Width * ShrinkMargin);
    FontMetrics metrics(DisplayFont::Get(), fitted.FontSize);
    fitted.Width = Width(metrics, fitted.Shown);
    if (fitted.Width <= boxWidth) return fitted;
    // Still too wide at the smallest size: keep as many characters as fit before an
    // ellipsis, never cutting one in two.
    for (size_t keep = CountCodePoints(text.text); keep-- > 0;) {
        const std::string shown = text.text.substr(0, PrefixBytes(text.text, keep)) + Ellipsis;
        const float width = Width(metrics, shown);
        if (width <= boxWidth || keep == 0) {
            fitted.Shown = shown;
            fitted.Width = width;
            break;
        }
    }
    return fitted;
}

} // namespace engine
