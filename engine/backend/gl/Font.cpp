/*
 * Makes font metrics per pixel height on demand, each stamped with a frame counter that decides
 * when it is dropped.
 */
#include "engine/backend/gl/Font.h"

#include <algorithm>

namespace engine::backend {

void Font::Use(const std::shared_ptr<const FontFace>& newFace) {
    face = newFace;
    metrics.clear();
    atlas = face ? std::make_unique<FontAtlas>(face) : nullptr;
}

FontMetrics& Font::Metrics(int pixelHeight) {
    pixelHeight = std::clamp(pixelHeight, 6, MaxPixelHeight);
    Entry& entry = metrics[pixelHeight];
    if (!entry.Metrics) entry.Metrics = std::make_unique<FontMetrics>(face, static_cast<float>(pixelHeight));
    entry.LastUsed = frame;
    return *entry.Metrics;
}

void Font::BeginFrame() {
    ++frame;
    constexpr size_t KeptAlways = 12;
    constexpr uint64_t IdleFrames = 600;
    if (metrics.size() <= KeptAlways) return;
    // Past 12 heights, one last used in frame 100 stays through frame 700 and goes in 701.
    std::erase_if(metrics, [&](const auto& item) { return frame - item.second.LastUsed > IdleFrames; });
}

} // namespace engine::backend
