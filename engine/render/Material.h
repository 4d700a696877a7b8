// Material: a surface's main colour, optional texture and texture offset. Loaded by
// path from a small JSON file under assets/ (Materials/Canon -> assets/Materials/Canon.mat):
//   {"color": [231, 45, 45, 255], "texture": "Images/stripes", "offset": [0, 0]}
// Every load returns a fresh copy, so an object changing its material changes only its own.
#pragma once

#include "engine/math/MathTypes.h"

#include <string>

namespace engine {

struct Material {
    std::string Path;
    Color32 Color{255, 255, 255, 255};
    std::string TexturePath; // empty: untextured
    Vec2 TextureOffset{0.0f};
    Vec2 TextureScale{1.0f};
    bool Unlit = false;
    // Lies behind every other opaque mesh where they overlap (a sea, a ground): drawn after
    // them, so the depth test rejects its hidden fragments before they are shaded.
    bool Backdrop = false;
};

} // namespace engine
