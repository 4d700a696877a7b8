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
    auto& slot = atlases[pixelHeight];
    if (!slot) slot = std::make_unique<FontAtlas>(*info, pixelHeight);
    return *slot;
}

} // namespace engine::backend
