#include "engine/backend/gl/FontAtlas.h"

#include <stb/stb_truetype.h>

#include <cmath>

namespace engine::backend {

FontAtlas::FontAtlas(std::shared_ptr<const FontFace> face, int height)
    : metrics(std::move(face), static_cast<float>(height)), pixelHeight(height), shelf(FontPageSize(height)) {}

FontAtlas::~FontAtlas() {
    if (!pages.empty()) glDeleteTextures(static_cast<GLsizei>(pages.size()), pages.data());
}

void FontAtlas::NewPage() {
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    // Left uninitialised: each glyph is written with its padding around it, and nothing
    // outside a glyph's padded box is ever sampled, so the page need not be cleared first.
    const int size = shelf.PageSize();
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, size, size, 0, GL_RED, GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    pages.push_back(texture);
}

const AtlasGlyph& FontAtlas::Get(const GlyphMetrics& glyph) {
    if (glyph.Ordinal >= entries.size()) entries.resize(glyph.Ordinal + 1);
    AtlasGlyph& entry = entries[glyph.Ordinal];
    if (!entry.Baked) Bake(glyph, entry);
    return entry;
}

void FontAtlas::Bake(const GlyphMetrics& glyph, AtlasGlyph& entry) {
    entry.Baked = true;
    if (!glyph.HasInk()) return;
    // The metrics' box is the rasteriser's own, in whole pixels.
    const int x0 = static_cast<int>(std::lround(glyph.BoxMin.x)), x1 = static_cast<int>(std::lround(glyph.BoxMax.x));
    const int y0 = static_cast<int>(std::lround(-glyph.BoxMax.y)), y1 = static_cast<int>(std::lround(-glyph.BoxMin.y));
    const int w = x1 - x0, h = y1 - y0;
    const auto spot = shelf.Place(w, h);
    if (!spot) return;
    if (spot->Page == static_cast<int>(pages.size())) NewPage();

    // The glyph with its clear padding on every side, uploaded as one box.
    constexpr int Padding = GlyphShelf::Padding;
    const int paddedWidth = w + 2 * Padding, paddedHeight = h + 2 * Padding;
    std::vector<uint8_t> bitmap(static_cast<size_t>(paddedWidth) * static_cast<size_t>(paddedHeight), 0);
    const float scale = metrics.Scale();
    stbtt_MakeGlyphBitmap(&metrics.Face().Info(), bitmap.data() + Padding * paddedWidth + Padding, w, h, paddedWidth,
                          scale, scale, glyph.Index);
    glBindTexture(GL_TEXTURE_2D, pages[static_cast<size_t>(spot->Page)]);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, spot->X, spot->Y, paddedWidth, paddedHeight, GL_RED, GL_UNSIGNED_BYTE,
                    bitmap.data());

    entry.Page = spot->Page;
    const int px = spot->X + Padding, py = spot->Y + Padding;
    const float inv = 1.0f / static_cast<float>(shelf.PageSize());
    // Atlas rows run top-down like the bitmap; the box is flipped into y up.
    entry.UvMin = {static_cast<float>(px) * inv, static_cast<float>(py + h) * inv};
    entry.UvMax = {static_cast<float>(px + w) * inv, static_cast<float>(py) * inv};
}

} // namespace engine::backend
