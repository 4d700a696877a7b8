// TextureCache: pictures by load path ("Images/coin" is Root()/Images/coin.png), decoded
// with stb_image and kept for the run. A path whose file is missing or does not decode
// is remembered as missing (one warning), and callers draw a plain rectangle instead; one
// that is expected (Resources::Expected) is drawn as a placeholder until it arrives
// (Pending), then loaded.
#pragma once

#include "engine/backend/gl/Texture.h"

#include <map>
#include <set>
#include <string>

namespace engine::backend {

class TextureCache {
public:
    TextureCache() = default;
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    // Null when the picture is missing. Sprites clamp at their edges; material textures repeat.
    const Texture* Get(const std::string& path, bool repeat);
    // Whether the last Get of that path found its picture still on its way.
    bool Pending(const std::string& path) const { return pending.contains(path); }
    void Clear();

private:
    std::map<std::string, Texture, std::less<>> clamped, repeating;
    std::set<std::string, std::less<>> pending;
};

} // namespace engine::backend
