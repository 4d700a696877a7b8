/*
 * Moves a cursor along the last page's current shelf and never goes back to space it has passed.
 */
#include "engine/render/GlyphShelf.h"

#include <algorithm>

namespace engine {

std::optional<GlyphShelf::Spot> GlyphShelf::Place(int width, int height) {
    const int w = width + 2 * Padding, h = height + 2 * Padding;
    if (width <= 0 || height <= 0 || w > pageSize || h > pageSize) return std::nullopt;
    if (pages == 0) ++pages;
    // With 64-pixel pages, 20 x 10 glyphs take 24 x 14 boxes: two at x 0 and 24, the third at y
    // 14.
    if (shelfX + w > pageSize) {
        shelfX = 0;
        shelfY += shelfHeight;
        shelfHeight = 0;
    }
    if (shelfY + h > pageSize) {
        ++pages;
        shelfX = shelfY = shelfHeight = 0;
    }
    const Spot spot{pages - 1, shelfX, shelfY};
    shelfX += w;
    shelfHeight = std::max(shelfHeight, h);
    return spot;
}

} // namespace engine
