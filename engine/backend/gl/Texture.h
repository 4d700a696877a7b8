// Texture: a picture uploaded to the GPU. Pixels are premultiplied by their alpha at
// load, so filtered edges blend without dark fringes (the shaders blend premultiplied).
#pragma once

#include "engine/backend/gl/GlApi.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine::backend {

struct Texture {
    GLuint Id = 0;
    int Width = 0;
    int Height = 0;
};

// RGBA8 pixels, rows from the top. `repeat` chooses repeating over clamped edges. A
// repeating (material) texture's mipmaps are read one level at a time: it is seen mostly
// magnified (the sea's), and blending two levels costs a software rasteriser a second
// filtered fetch on every fragment for a difference of at most one step of 255 at the
// horizon.
Texture UploadTexture(const uint8_t* rgba, int width, int height, bool repeat, bool mipmaps);
void DeleteTexture(Texture& texture);
void PremultiplyAlpha(uint8_t* rgba, size_t bytes);

} // namespace engine::backend
