// Font: the renderer's atlases of the display face (engine/text/DisplayFont), by pixel
// height. Without a face the renderer draws no text (it never stops because of a font).
#pragma once

#include "engine/backend/gl/FontAtlas.h"

#include <cstdint>
#include <map>
#include <memory>

namespace engine::backend {

class Font {
public:
    // Atlases of another face replace those of the one before.
    void Use(const std::shared_ptr<const FontFace>& face);
    const std::shared_ptr<const FontFace>& Face() const { return face; }

    // The atlas for a pixel height (clamped to [6, 256]; larger text scales the 256 one).
    FontAtlas& Atlas(int pixelHeight);
    // Once per frame, before drawing: atlases left unused for a while go, so resizing a
    // window through many sizes does not keep an atlas for each of them.
    void BeginFrame();

    static constexpr int MaxPixelHeight = MaxFontPixelHeight;

private:
    std::shared_ptr<const FontFace> face;
    struct Entry {
        std::unique_ptr<FontAtlas> Atlas;
        uint64_t LastUsed = 0;
    };
    std::map<int, Entry> atlases;
    uint64_t frame = 0;
};

} // namespace engine::backend
