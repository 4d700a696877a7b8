/*
 * Works in two passes. The first fills lines with glyphs at pen positions counted from 0 and
 * breaks them; the second measures each line, shifts it for its alignment and gives it a baseline.
 * Alignment has to wait, since a wrap can still take glyphs off the end of a line.
 */
#include "engine/text/TextLayout.h"

#include "engine/text/Utf8.h"

#include <algorithm>

namespace engine {

namespace {
struct Line {
    std::vector<PlacedGlyph> Glyphs;
    float InkWidth = 0.0f; // without trailing spaces: what alignment centres
    float PenX = 0.0f;     // with them: where a caret goes
};

// A space adds no width itself, but one between inked glyphs counts through the pen of the glyph
// after it. With advances of 10, "a b " measures 30.
void Measure(Line& line) {
    line.InkWidth = 0.0f;
    for (const PlacedGlyph& g : line.Glyphs)
        if (g.Metrics->HasInk()) line.InkWidth = std::max(line.InkWidth, g.Pen.x + g.Metrics->Advance);
}
} // namespace

TextBlock LayoutText(FontMetrics& metrics, std::string_view text, TextAlign align, float wrapWidth) {
    // One line exists from the start, so empty text still gets a height and a caret.
    std::vector<Line> lines(1);
    const GlyphMetrics* previous = nullptr;
    int lastSpace = -1; // index in the current line of the last space

    for (size_t at = 0; at < text.size();) {
        uint32_t cp = NextCodePoint(text, at);
        Line* line = &lines.back();
        if (cp == '\n') {
            lines.emplace_back();
            previous = nullptr;
            lastSpace = -1;
            continue;
        }
        if (cp == '\r') continue;
        if (cp == '\t') cp = ' ';
        const GlyphMetrics& glyph = metrics.Glyph(cp);
        float x = line->PenX + (previous ? metrics.Kerning(*previous, glyph) : 0.0f);
        // A space never starts a wrap, so trailing spaces may run past the width. Without an
        // earlier space on the line there is nowhere to break, and the word overflows.
        if (wrapWidth > 0.0f && cp != ' ' && lastSpace >= 0 && x + glyph.Advance > wrapWidth) {
            // Move the word after the last space onto a new line.
            Line next;
            const auto first = line->Glyphs.begin() + lastSpace + 1;
            // The distance that brings the moved word to 0. With advances of 10, no kerning and a
            // width of 45, "ab cde" breaks at d (40 + 10 > 45): c moves from 30 to 0 and d lands
            // at 10. If the new glyph itself begins the word, nothing is there to move and the old
            // pen is the shift.
            const float shift = first != line->Glyphs.end() ? first->Pen.x : line->PenX;
            for (auto it = first; it != line->Glyphs.end(); ++it) next.Glyphs.push_back({it->Metrics, {it->Pen.x - shift, 0}});
            // The space broken at is dropped with the word, so neither line keeps it.
            line->Glyphs.erase(line->Glyphs.begin() + lastSpace, line->Glyphs.end());
            line->PenX = line->Glyphs.empty() ? 0.0f : line->Glyphs.back().Pen.x + line->Glyphs.back().Metrics->Advance;
            next.PenX = x - shift;
            lines.push_back(std::move(next));
            // Adding a line may move the others in memory, so the pointer is taken again.
            line = &lines.back();
            x = line->PenX;
            lastSpace = -1;
        }
        // Read before the glyph is added, so this is the space's own index.
        if (cp == ' ') lastSpace = static_cast<int>(line->Glyphs.size());
        line->Glyphs.push_back({&glyph, {x, 0.0f}});
        line->PenX = x + glyph.Advance;
        previous = &glyph;
    }

    TextBlock block;
    block.Lines = static_cast<int>(lines.size());
    const float lineHeight = metrics.LineHeight();
    for (size_t i = 0; i < lines.size(); ++i) {
        Line& line = lines[i];
        Measure(line);
        const float offset = align == TextAlign::Left ? 0.0f
                             : align == TextAlign::Center ? -line.InkWidth * 0.5f
                                                          : -line.InkWidth;
        // With an ascent of 12 and a line height of 20, the first baselines are -12 and -32.
        const float baseline = -(metrics.Ascent() + static_cast<float>(i) * lineHeight);
        for (const PlacedGlyph& g : line.Glyphs) block.Glyphs.push_back({g.Metrics, {g.Pen.x + offset, baseline}});
        block.Width = std::max(block.Width, line.InkWidth);
        block.Advance = std::max(block.Advance, line.PenX);
        if (i + 1 == lines.size()) block.Caret = {line.PenX + offset, baseline};
    }
    block.Height = metrics.Ascent() - metrics.Descent() + static_cast<float>(lines.size() - 1) * lineHeight;
    return block;
}

} // namespace engine
