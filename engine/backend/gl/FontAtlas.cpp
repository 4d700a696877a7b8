/*
 * Turns glyph indices into places in texture pages. The constructor reserves room for a fixed run
 * of characters without baking or touching GL; Get then bakes a glyph the first time it is asked
 * for, through Bake, which obtains the field, finds or reuses its spot, adds pages until the
 * spot's page exists and uploads the texels. The raw texture calls go around GlState, so each
 * group of them is followed by a notice to it.
 */
#include "engine/backend/gl/FontAtlas.h"

#include "engine/backend/gl/GlState.h"

#include "engine/text/GlyphField.h"
#include "engine/text/GlyphFieldBaker.h"

#include <stb/stb_truetype.h>

#include <algorithm>
#include <optional>

namespace engine::backend {

namespace {
// Not owned, and shared by all atlases of the process.
GlyphFieldBaker* bakedAhead = nullptr;

GlyphField FieldOf(const std::shared_ptr<const FontFace>& face, int glyphIndex) {
    // Another face's baker is passed over, since glyph indices mean something in their own face
    // alone. A field the baker does not give is baked here, on the spot.
    if (bakedAhead && bakedAhead->Face() == face)
        if (std::optional<GlyphField> field = bakedAhead->Take(glyphIndex)) return std::move(*field);
    return BakeGlyphField(*face, glyphIndex);
}
} // namespace

void FontAtlas::TakeFieldsFrom(GlyphFieldBaker* baker) { bakedAhead = baker; }

FontAtlas::FontAtlas(std::shared_ptr<const FontFace> fontFace) : face(std::move(fontFace)) {
    for (int codepoint = 0x21; codepoint <= 0x7E; ++codepoint) {
        const int glyph = stbtt_FindGlyphIndex(&face->Info(), codepoint);
        const FieldSize size = GlyphFieldSize(*face, glyph);
        Entry& entry = EntryOf(glyph);
        // A glyph without a box (a blank) needs no room. Several characters can map to one glyph,
        // such as glyph 0 for those the face lacks, and HasSpot keeps it from being placed twice.
        if (size.Width <= 0 || entry.HasSpot) continue;
        if (const auto spot = shelf.Place(size.Width, size.Height)) {
            entry.Spot = *spot;
            entry.HasSpot = true;
        }
    }
}

FontAtlas::Entry& FontAtlas::EntryOf(int glyphIndex) {
    // Negative indices share entry 0. The resize can move the entries, which ends earlier
    // references into them.
    const auto at = static_cast<size_t>(std::max(glyphIndex, 0));
    if (at >= entries.size()) entries.resize(at + 1);
    return entries[at];
}

FontAtlas::~FontAtlas() {
    if (!pages.empty()) glDeleteTextures(static_cast<GLsizei>(pages.size()), pages.data());
    GlState::TexturesChangedElsewhere();
}

void FontAtlas::NewPage() {
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    GlState::TexturesChangedElsewhere();
    // Left uninitialised: each field is written with its padding around it, and nothing
    // outside a field's padded box is ever sampled, so the page need not be cleared first.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, PageSize, PageSize, 0, GL_RED, GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    pages.push_back(texture);
}

const AtlasGlyph& FontAtlas::Get(int glyphIndex) {
    Entry& entry = EntryOf(glyphIndex);
    if (!entry.Baked) Bake(glyphIndex, entry);
    return entry.Glyph;
}

void FontAtlas::Bake(int glyphIndex, Entry& entry) {
    // Set before anything can fail, so an empty field or a full shelf leaves Page at -1 for good
    // instead of being tried again at each draw.
    entry.Baked = true;
    const GlyphField field = FieldOf(face, glyphIndex);
    if (field.Width <= 0 || field.Height <= 0) return;
    const auto spot = entry.HasSpot ? std::optional(entry.Spot) : shelf.Place(field.Width, field.Height);
    if (!spot) return;
    while (spot->Page >= static_cast<int>(pages.size())) NewPage();

    // The field with the shelf's padding around it (as far outside as a texel can be),
    // uploaded as one box, so that filtering at the field's rim reads no stray texels.
    constexpr int Padding = GlyphShelf::Padding;
    const int paddedWidth = field.Width + 2 * Padding, paddedHeight = field.Height + 2 * Padding;
    std::vector<uint8_t> box(static_cast<size_t>(paddedWidth) * static_cast<size_t>(paddedHeight), 0);
    for (int row = 0; row < field.Height; ++row)
        std::copy_n(field.Texels.begin() + static_cast<ptrdiff_t>(row) * field.Width, field.Width,
                    box.begin() + static_cast<ptrdiff_t>(row + Padding) * paddedWidth + Padding);
    glBindTexture(GL_TEXTURE_2D, pages[static_cast<size_t>(spot->Page)]);
    GlState::TexturesChangedElsewhere();
    // Rows are paddedWidth bytes long, often no multiple of 4; under GL's default alignment of 4
    // each row would be read from a shifted start.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, spot->X, spot->Y, paddedWidth, paddedHeight, GL_RED, GL_UNSIGNED_BYTE,
                    box.data());

    AtlasGlyph& glyph = entry.Glyph;
    glyph.Page = spot->Page;
    glyph.BoxMin = field.BoxMin;
    glyph.BoxMax = field.BoxMax;
    const int px = spot->X + Padding, py = spot->Y + Padding;
    const float inv = 1.0f / static_cast<float>(PageSize);
    // Page rows run top down like the field's; the box is flipped into y up.
    glyph.UvMin = {static_cast<float>(px) * inv, static_cast<float>(py + field.Height) * inv};
    // With py = 100 and 20 rows, UvMin.y is 120/1024 and UvMax.y 100/1024, so v falls as the box
    // rises.
    glyph.UvMax = {static_cast<float>(px + field.Width) * inv, static_cast<float>(py) * inv};
}

} // namespace engine::backend
