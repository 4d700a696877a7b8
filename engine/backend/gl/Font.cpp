/*
 * Loads the first usable font of a list and hands out one atlas per pixel height, made on first
 * request. A frame counter stamps each atlas when it is asked for, and BeginFrame uses the stamps
 * to drop idle ones. Load must succeed before Atlas is called, because atlases rasterise from the
 * loaded font.
 */
#include "engine/backend/gl/Font.h"

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"

#include <stb/stb_truetype.h>

#include <algorithm>

namespace engine::backend {

Font::Font() : info(std::make_unique<stbtt_fontinfo>()) {}
Font::~Font() = default;

bool Font::Load(std::initializer_list<std::string> files) {
    for (const std::string& candidate : files) {
        auto bytes = Resources::ReadFile(candidate);
        if (!bytes || bytes->empty()) continue;
        // stb_truetype keeps a pointer into these bytes instead of copying them, so they must live
        // as long as info.
        data = std::move(*bytes);
        const auto* raw = reinterpret_cast<const unsigned char*>(data.data());
        const int offset = stbtt_GetFontOffsetForIndex(raw, 0);
        if (offset < 0 || !stbtt_InitFont(info.get(), raw, offset)) {
            Log::Warning("renderer: font " + candidate + " does not load");
            continue;
        }
        file = candidate;
        valid = true;
        atlases.clear();
        return true;
    }
    Log::Warning("renderer: no font found; texts are not drawn");
    valid = false;
    return false;
}

FontAtlas& Font::Atlas(int pixelHeight) {
    pixelHeight = std::clamp(pixelHeight, 6, MaxPixelHeight);
    Entry& entry = atlases[pixelHeight];
    if (!entry.Atlas) entry.Atlas = std::make_unique<FontAtlas>(*info, pixelHeight);
    entry.LastUsed = frame;
    return *entry.Atlas;
}

void Font::BeginFrame() {
    ++frame;
    constexpr size_t KeptAlways = 12;
    constexpr uint64_t IdleFrames = 600;
    if (atlases.size() <= KeptAlways) return;
    // An atlas last used in frame 100 goes in frame 701, so don't keep a reference from Atlas
    // across frames.
    std::erase_if(atlases, [&](const auto& item) { return frame - item.second.LastUsed > IdleFrames; });
}

} // namespace engine::backend
