#include "engine/ui/TextFit.h"

#include "engine/text/DisplayFont.h"
#include "engine/text/FontMetrics.h"
#include "engine/text/TextLayout.h"
#include "engine/text/Utf8.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <vector>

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
    // ellipsis, never cutting one in two. Every prefix's width comes from one pass, the
    // pen moved as LayoutText moves it (kerning, then advance; a new line at '\n'), so a
    // long text costs time in proportion to its length, not to its square.
    const GlyphMetrics& ellipsis = metrics.Glyph(0x2026);
    const std::vector<uint32_t> codePoints = DecodeUtf8(text.text);
    if (codePoints.empty()) return fitted;
    float closedLines = 0.0f; // the widest line ended by a '\n'
    float pen = 0.0f;
    const GlyphMetrics* previous = nullptr;
    size_t keep = 0;
    for (size_t k = 0; k < codePoints.size(); ++k) {
        const float withEllipsis = (pen + (previous ? metrics.Kerning(*previous, ellipsis) : 0.0f)) + ellipsis.Advance;
        if (std::max(closedLines, withEllipsis) <= boxWidth) keep = k;
        uint32_t cp = codePoints[k];
        if (cp == '\n') {
            closedLines = std::max(closedLines, pen);
            pen = 0.0f;
            previous = nullptr;
            continue;
        }
        if (cp == '\r') continue;
        if (cp == '\t') cp = ' ';
        const GlyphMetrics& glyph = metrics.Glyph(cp);
        pen = (pen + (previous ? metrics.Kerning(*previous, glyph) : 0.0f)) + glyph.Advance;
        previous = &glyph;
    }
    fitted.Shown = text.text.substr(0, PrefixBytes(text.text, keep)) + Ellipsis;
    fitted.Width = Width(metrics, fitted.Shown);
    return fitted;
}

} // namespace engine
