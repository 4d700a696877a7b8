/*
 * Rasterises glyphs on first request and packs them into texture pages, left to right on shelves
 * stacked down the page. Get caches each result with its texture box, its box around the pen and
 * its advance. Only the newest page is filled; when it has no room left, NewPage adds another and
 * restarts the shelf position. A GL context must be current whenever a glyph is added and when a
 * filled atlas is destroyed.
 */
#include "engine/backend/gl/FontAtlas.h"

#include <stb/stb_truetype.h>

#include <cmath>

namespace engine::backend {

namespace {
constexpr int Padding = 2; // keeps bilinear filtering from reaching a neighbour
} // namespace

int FontPageSize(int pixelHeight) {
    // Height 32 wants 8 * 36 = 288 and gets a page of 512; height 256 wants 2080 and stops at the
    // 1024 cap.
    const int wanted = 8 * (pixelHeight + 2 * Padding);
    int size = MinFontPageSize;
    while (size < wanted && size < MaxFontPageSize) size *= 2;
    return size;
}

FontAtlas::FontAtlas(const stbtt_fontinfo& fontInfo, int height)
    : font(fontInfo), pixelHeight(height), pageSize(FontPageSize(height)) {
    scale = stbtt_ScaleForPixelHeight(&font, static_cast<float>(pixelHeight));
    int a = 0, d = 0, g = 0;
    stbtt_GetFontVMetrics(&font, &a, &d, &g);
    ascent = static_cast<float>(a) * scale;
    descent = static_cast<float>(d) * scale;
    lineGap = static_cast<float>(g) * scale;
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    // The top of a capital H gives the cap height; a font with no box for it falls back to 70% of
    // the ascent.
    capHeight = stbtt_GetCodepointBox(&font, 'H', &x0, &y0, &x1, &y1) ? static_cast<float>(y1) * scale : ascent * 0.7f;
}

FontAtlas::~FontAtlas() {
    if (!pages.empty()) glDeleteTextures(static_cast<GLsizei>(pages.size()), pages.data());
}

void FontAtlas::NewPage() {
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    // Left uninitialised: each glyph is written with its padding around it, and nothing
    // outside a glyph's padded box is ever sampled, so the page need not be cleared first.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, pageSize, pageSize, 0, GL_RED, GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    pages.push_back(texture);
    shelfX = shelfY = shelfHeight = 0;
}

// The entry is stored before the early return, so a space is also looked up just once, with its
// advance set and Page left at -1. References stay valid as more glyphs are added, because an
// unordered_map doesn't move its elements.
const Glyph& FontAtlas::Get(uint32_t codepoint) {
    if (auto it = glyphs.find(codepoint); it != glyphs.end()) return it->second;
    Glyph& glyph = glyphs[codepoint];
    glyph.Index = stbtt_FindGlyphIndex(&font, static_cast<int>(codepoint));
    int advance = 0, bearing = 0;
    stbtt_GetGlyphHMetrics(&font, glyph.Index, &advance, &bearing);
    glyph.Advance = static_cast<float>(advance) * scale;

    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    stbtt_GetGlyphBitmapBox(&font, glyph.Index, scale, scale, &x0, &y0, &x1, &y1);
    const int w = x1 - x0, h = y1 - y0;
    if (w <= 0 || h <= 0 || w + 2 * Padding > pageSize || h + 2 * Padding > pageSize) return glyph;

    if (pages.empty()) NewPage();
    // A full shelf is closed and the next one starts below its tallest glyph, so boxes never
    // overlap.
    if (shelfX + w + 2 * Padding > pageSize) {
        shelfX = 0;
        shelfY += shelfHeight;
        shelfHeight = 0;
    }
    if (shelfY + h + 2 * Padding > pageSize) NewPage();

    // The glyph with its clear padding on every side, uploaded as one box.
    const int paddedWidth = w + 2 * Padding, paddedHeight = h + 2 * Padding;
    std::vector<uint8_t> bitmap(static_cast<size_t>(paddedWidth) * static_cast<size_t>(paddedHeight), 0);
    // The stride is the padded width, and the start skips the padding rows and columns: for a
    // width of 14 that is 2 * 14 + 2 = 30 bytes in.
    stbtt_MakeGlyphBitmap(&font, bitmap.data() + Padding * paddedWidth + Padding, w, h, paddedWidth, scale, scale,
                          glyph.Index);
    const int px = shelfX + Padding, py = shelfY + Padding;
    glBindTexture(GL_TEXTURE_2D, pages.back());
    // Rows are tightly packed single bytes; the default alignment of 4 would skew glyphs whose
    // padded width isn't a multiple of 4.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, shelfX, shelfY, paddedWidth, paddedHeight, GL_RED, GL_UNSIGNED_BYTE,
                    bitmap.data());

    glyph.Page = static_cast<int>(pages.size()) - 1;
    const float inv = 1.0f / static_cast<float>(pageSize);
    // Atlas rows run top-down like the bitmap; the box is flipped into y up.
    glyph.UvMin = {static_cast<float>(px) * inv, static_cast<float>(py + h) * inv};
    glyph.UvMax = {static_cast<float>(px + w) * inv, static_cast<float>(py) * inv};
    // stb_truetype's box has y down, so the signs flip and the ends swap: y0 = -20, y1 = 5 becomes
    // -5 to 20.
    glyph.BoxMin = {static_cast<float>(x0), static_cast<float>(-y1)};
    glyph.BoxMax = {static_cast<float>(x1), static_cast<float>(-y0)};
    shelfX += w + 2 * Padding;
    shelfHeight = std::max(shelfHeight, h + 2 * Padding);
    return glyph;
}

float FontAtlas::Kerning(const Glyph& left, const Glyph& right) const {
    return static_cast<float>(stbtt_GetGlyphKernAdvance(&font, left.Index, right.Index)) * scale;
}

} // namespace engine::backend
