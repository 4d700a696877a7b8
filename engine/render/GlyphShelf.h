// GlyphShelf: where the glyphs of one font atlas go: boxes packed left to right in
// shelves, top to bottom, into square pages of one size, a new page when one is full.
// A page's side follows the pixel height (FontPageSize): a screen shows a dozen heights
// at once, and a page of 1024 x 1024 for each of them cost the first frame several
// milliseconds of allocation in a software driver.
#pragma once

#include <optional>

namespace engine {

// The largest height glyphs are baked at; larger text scales those.
constexpr int MaxFontPixelHeight = 256;
constexpr int MinFontPageSize = 64;
constexpr int MaxFontPageSize = 1024;
// The side of an atlas page for glyphs of this pixel height: the smallest power of two
// that fits eight padded rows of eight em squares (at least 64 glyphs), at most 1024.
int FontPageSize(int pixelHeight);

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
