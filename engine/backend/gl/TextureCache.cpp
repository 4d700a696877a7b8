/*
 * Loads a PNG at its first request and answers later ones from two maps, one for each wrapping
 * mode, so a path asked for both ways is uploaded twice. Clear and the destructor delete GL
 * textures, so the context must still be current.
 */
#include "engine/backend/gl/TextureCache.h"

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"

#include <stb/stb_image.h>

#include <vector>

namespace engine::backend {

TextureCache::~TextureCache() { Clear(); }

void TextureCache::Clear() {
    for (auto* textures : {&clamped, &repeating}) {
        for (auto& [path, texture] : *textures) DeleteTexture(texture);
        textures->clear();
    }
    pending.clear();
}

const Texture* TextureCache::Get(const std::string& path, bool repeat) {
    if (path.empty()) return nullptr;
    auto& textures = repeat ? repeating : clamped;
    // An entry whose Id is 0 is a remembered failure.
    if (auto it = textures.find(path); it != textures.end()) return it->second.Id ? &it->second : nullptr;

    const auto file = Resources::FindFile(path, {".png"});
    // A picture on its way is not missing: a placeholder, and asked for again, until it is in.
    if (file && Resources::Expected(*file)) {
        pending.insert(path);
        return nullptr;
    }
    pending.erase(path);
    // The entry is made before the file is read, so that either failure below leaves it with Id 0.
    // A map does not move its elements, so the pointer returned stays good until Clear.
    Texture& slot = textures[path];
    const auto bytes = file ? Resources::ReadFile(*file) : std::nullopt;
    if (!bytes) {
        Log::Warning("renderer: no picture " + path + ".png under " + Resources::Root() + "; drawing a plain shape");
        return nullptr;
    }
    int width = 0, height = 0, channels = 0;
    stbi_uc* pixels = stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(bytes->data()),
                                            static_cast<int>(bytes->size()), &width, &height, &channels, 4);
    if (!pixels) {
        Log::Warning("renderer: picture " + *file + " does not decode; drawing a plain shape");
        return nullptr;
    }
    PremultiplyAlpha(pixels, static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
    slot = UploadTexture(pixels, width, height, repeat, true);
    stbi_image_free(pixels);
    return &slot;
}

} // namespace engine::backend
