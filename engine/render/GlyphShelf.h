// GlyphShelf: where the glyphs of a font atlas go: boxes packed left to right in
// shelves, top to bottom, into square pages of one size, a new page when one is full.
#pragma once

#include <optional>

namespace engine {

class GlyphShelf {
public:
    // Clear pixels kept around every glyph, so that bilinear filtering never reaches a
    // neighbour.
    static constexpr int Padding = 2;

    explicit GlyphShelf(int pageSize) : pageSize(pageSize) {}

    struct Spot {
        int Page = 0;
        int X = 0, Y = 0; // the padded box's top-left corner, pixels (rows run down)
    };
    // A place for a glyph of width x height pixels (padding added here); none when it
    // could not fit even an empty page. The first spot on page N + 1 means a new page.
    std::optional<Spot> Place(int width, int height);

    int PageSize() const { return pageSize; }
    int Pages() const { return pages; }

private:
    int pageSize;
    int pages = 0;
    int shelfX = 0, shelfY = 0, shelfHeight = 0;
};

} // namespace engine
