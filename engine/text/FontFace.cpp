// FontFace: see FontFace.h. This file also compiles stb_truetype for the whole program
// (the renderer rasterises with the same code).
#include "engine/text/FontFace.h"

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"

#define STB_TRUETYPE_IMPLEMENTATION
#include <stb/stb_truetype.h>

namespace engine {

FontFace::FontFace() : info(std::make_unique<stbtt_fontinfo>()) {}
FontFace::~FontFace() = default;

std::shared_ptr<const FontFace> FontFace::Load(const std::string& file) {
    auto bytes = Resources::ReadFile(file);
    if (!bytes || bytes->empty()) return nullptr;
    std::shared_ptr<FontFace> face(new FontFace());
    face->file = file;
    face->data = std::move(*bytes);
    const auto* raw = reinterpret_cast<const unsigned char*>(face->data.data());
    const int offset = stbtt_GetFontOffsetForIndex(raw, 0);
    if (offset < 0 || !stbtt_InitFont(face->info.get(), raw, offset)) {
        Log::Warning("text: font " + file + " does not load");
        return nullptr;
    }
    return face;
}

} // namespace engine
