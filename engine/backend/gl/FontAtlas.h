// FontAtlas: the distance fields of a face's glyphs (engine/text/GlyphField), baked on a
// glyph's first draw into one-channel pages packed by GlyphShelf, and kept for the life
// of the face: every size of a glyph is drawn from its one field, so the texts of a
// screen share a page and a glyph is baked once, whatever the sizes it is shown at.
// The printable ASCII glyphs have their places kept from the start, in code point order,
// so that where a glyph lands does not depend on what was drawn before it: a text is
// drawn to the same pixels whatever a run showed earlier.
// A field baked ahead (GlyphFieldBaker, handed over with TakeFieldsFrom) is taken from
// there instead of baked on the glyph's first draw.
#pragma once

#include "engine/backend/gl/GlApi.h"
#include "engine/render/GlyphShelf.h"
#include "engine/text/FontFace.h"
#include "engine/math/MathTypes.h"

#include <memory>
#include <vector>

namespace engine {
class GlyphFieldBaker;
}

namespace engine::backend {

struct AtlasGlyph {
    int Page = -1; // -1: nothing to draw (a space, or no room left)
    // The field's box in field pixels from the pen, y up (GlyphField), and where it is
    // in its page.
    Vec2 BoxMin{0.0f}, BoxMax{0.0f};
    Vec2 UvMin{0.0f}, UvMax{0.0f};
};

class FontAtlas {
public:
    // Holds fields for a page and a bit of the game's glyphs: one page covers every text
    // the game shows.
    static constexpr int PageSize = 1024;

    explicit FontAtlas(std::shared_ptr<const FontFace> face);
    ~FontAtlas();
    FontAtlas(const FontAtlas&) = delete;
    FontAtlas& operator=(const FontAtlas&) = delete;

    // Where the field of the face's glyph `glyphIndex` is, baked on first use. Read it
    // before the next call: a new glyph may move the entries.
    const AtlasGlyph& Get(int glyphIndex);
    GLuint PageTexture(int page) const { return pages[static_cast<size_t>(page)]; }

    // From now on the atlases of `baker`'s face take the fields it holds from it; null:
    // none. The baker must stay until this is called again.
    static void TakeFieldsFrom(GlyphFieldBaker* baker);

private:
    struct Entry {
        AtlasGlyph Glyph;
        GlyphShelf::Spot Spot; // kept for it, where HasSpot
        bool HasSpot = false;
        bool Baked = false;
    };
    Entry& EntryOf(int glyphIndex);
    void NewPage();
    void Bake(int glyphIndex, Entry& entry);

    std::shared_ptr<const FontFace> face;
    GlyphShelf shelf{PageSize};
    std::vector<Entry> entries; // by glyph index
    std::vector<GLuint> pages;
};

} // namespace engine::backend
