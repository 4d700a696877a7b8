// FontAtlas: the glyphs of one font at one pixel height, rasterised with stb_truetype on
// first use and packed into one-channel atlas pages (shelf packing; square pages sized to
// the pixel height, see FontPageSize). Text is baked at the size it is drawn at in device
// pixels, so it stays crisp at any density.
#pragma once

#include "engine/backend/gl/GlApi.h"
#include "engine/math/MathTypes.h"

#include <cstdint>
#include <unordered_map>
#include <vector>

struct stbtt_fontinfo;

namespace engine::backend {

struct Glyph {
    int Page = -1;          // -1: nothing to draw (a space)
    Vec2 UvMin{0.0f}, UvMax{0.0f};
    Vec2 BoxMin{0.0f}, BoxMax{0.0f}; // pixels from the pen on the baseline, y up
    float Advance = 0.0f;
    int Index = 0;          // glyph index in the font, for kerning
};

constexpr int MinFontPageSize = 64;
constexpr int MaxFontPageSize = 1024;
// The side of an atlas page for glyphs of this pixel height: the smallest power of two
// that fits eight padded rows of eight em squares (at least 64 glyphs), at most 1024. A
// screen shows a dozen heights at once, and a page of 1024 x 1024 for each of them cost
// the first frame several milliseconds of allocation in a software driver.
int FontPageSize(int pixelHeight);

class FontAtlas {
public:
    FontAtlas(const stbtt_fontinfo& font, int pixelHeight);
    ~FontAtlas();
    FontAtlas(const FontAtlas&) = delete;
    FontAtlas& operator=(const FontAtlas&) = delete;

    const Glyph& Get(uint32_t codepoint);
    float Kerning(const Glyph& left, const Glyph& right) const;
    GLuint PageTexture(int page) const { return pages[static_cast<size_t>(page)]; }

    int PixelHeight() const { return pixelHeight; }
    float Ascent() const { return ascent; }
    float Descent() const { return descent; } // negative
    float LineHeight() const { return ascent - descent + lineGap; }
    float CapHeight() const { return capHeight; }

private:
    void NewPage();

    const stbtt_fontinfo& font;
    int pixelHeight;
    int pageSize;
    float scale;
    float ascent = 0, descent = 0, lineGap = 0, capHeight = 0;
    std::unordered_map<uint32_t, Glyph> glyphs;
    std::vector<GLuint> pages;
    int shelfX = 0, shelfY = 0, shelfHeight = 0;
};

} // namespace engine::backend
