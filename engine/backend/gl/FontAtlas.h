// FontAtlas: the glyphs of a face at one pixel height: their metrics (engine/text), which
// texts are laid out with, and their pixels, rasterised with stb_truetype on first draw
// into one-channel atlas pages (packed by GlyphShelf). Text is baked at the size it is
// drawn at in device pixels, so it stays crisp at any density.
#pragma once

#include "engine/backend/gl/GlApi.h"
#include "engine/render/GlyphShelf.h"
#include "engine/text/FontMetrics.h"

#include <memory>
#include <vector>

namespace engine::backend {

struct AtlasGlyph {
    int Page = -1; // -1: nothing to draw (a space)
    Vec2 UvMin{0.0f}, UvMax{0.0f};
    bool Baked = false;
};

class FontAtlas {
public:
    FontAtlas(std::shared_ptr<const FontFace> face, int pixelHeight);
    ~FontAtlas();
    FontAtlas(const FontAtlas&) = delete;
    FontAtlas& operator=(const FontAtlas&) = delete;

    // What to lay texts out with for this atlas.
    FontMetrics& Metrics() { return metrics; }
    const FontMetrics& Metrics() const { return metrics; }
    // Where a glyph of Metrics() is in the pages, baked on first use. Read it before the
    // next call: a new glyph may move the entries.
    const AtlasGlyph& Get(const GlyphMetrics& glyph);
    GLuint PageTexture(int page) const { return pages[static_cast<size_t>(page)]; }
    int PixelHeight() const { return pixelHeight; }

private:
    void NewPage();
    void Bake(const GlyphMetrics& glyph, AtlasGlyph& entry);

    FontMetrics metrics;
    int pixelHeight;
    GlyphShelf shelf;
    std::vector<AtlasGlyph> entries; // by GlyphMetrics::Ordinal
    std::vector<GLuint> pages;
};

} // namespace engine::backend
