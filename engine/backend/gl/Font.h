// Font: what the renderer draws the display face (engine/text/DisplayFont) with: its
// metrics at each pixel height texts are laid out at, and the one atlas of its glyphs'
// distance fields that every height is drawn from. Without a face the renderer draws no
// text (it never stops because of a font).
#pragma once

#include "engine/backend/gl/FontAtlas.h"
#include "engine/text/FontMetrics.h"

#include <cstdint>
#include <map>
#include <memory>

namespace engine::backend {

class Font {
public:
    // Metrics and fields of another face replace those of the one before.
    void Use(const std::shared_ptr<const FontFace>& face);
    const std::shared_ptr<const FontFace>& Face() const { return face; }

    // The metrics to lay a text out with at a pixel height (clamped to [6, 256]; larger
    // text scales the 256 one).
    FontMetrics& Metrics(int pixelHeight);
    FontAtlas& Atlas() { return *atlas; }
    // Once per frame, before drawing: metrics left unused for a while go, so resizing a
    // window through many sizes does not keep them for each of them.
    void BeginFrame();

    static constexpr int MaxPixelHeight = 256;

private:
    std::shared_ptr<const FontFace> face;
    std::unique_ptr<FontAtlas> atlas;
    struct Entry {
        std::unique_ptr<FontMetrics> Metrics;
        uint64_t LastUsed = 0;
    };
    std::map<int, Entry> metrics;
    uint64_t frame = 0;
};

} // namespace engine::backend
