#include "engine/backend/gl/Font.h"

#include <algorithm>

namespace engine::backend {

void Font::Use(const std::shared_ptr<const FontFace>& newFace) {
    face = newFace;
    atlases.clear();
}

FontAtlas& Font::Atlas(int pixelHeight) {
    pixelHeight = std::clamp(pixelHeight, 6, MaxPixelHeight);
    Entry& entry = atlases[pixelHeight];
    if (!entry.Atlas) entry.Atlas = std::make_unique<FontAtlas>(face, pixelHeight);
    entry.LastUsed = frame;
    return *entry.Atlas;
}

void Font::BeginFrame() {
    ++frame;
    constexpr size_t KeptAlways = 12;
    constexpr uint64_t IdleFrames = 600;
    if (atlases.size() <= KeptAlways) return;
    std::erase_if(atlases, [&](const auto& item) { return frame - item.second.LastUsed > IdleFrames; });
}

} // namespace engine::backend
