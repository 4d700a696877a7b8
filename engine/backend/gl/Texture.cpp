/*
 * Creates, fills and deletes GL textures, and premultiplies pixels, which a caller must do before
 * uploading because the upload takes them as they are. Uploading and deleting both tell GlState
 * that the bindings changed outside it.
 */
#include "engine/backend/gl/Texture.h"

#include "engine/backend/gl/GlState.h"
#include "engine/render/MipChain.h"

namespace engine::backend {

Texture UploadTexture(const uint8_t* rgba, int width, int height, bool repeat, bool mipmaps) {
    Texture t;
    t.Width = width;
    t.Height = height;
    glGenTextures(1, &t.Id);
    glBindTexture(GL_TEXTURE_2D, t.Id);
    GlState::TexturesChangedElsewhere();
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    const GLint wrap = repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    if (mipmaps) {
        // The chain is made here rather than by glGenerateMipmap (see MipChain.h), each
        // level from the one before, the first from the picture itself.
        MipLevel level{width, height, {}};
        const uint8_t* above = rgba;
        // A mipmapped minifying filter needs every level down to 1 x 1, or the texture is
        // incomplete.
        for (GLint index = 1; level.Width > 1 || level.Height > 1; ++index) {
            // From the second turn, `above` points into the level replaced here, so it must be set
            // again before the next turn reads it.
            level = HalveRgba(above, level.Width, level.Height);
            glTexImage2D(GL_TEXTURE_2D, index, GL_RGBA8, level.Width, level.Height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                         level.Rgba.data());
            above = level.Rgba.data();
        }
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, repeat ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR_MIPMAP_LINEAR);
    } else {
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    }
    return t;
}

void DeleteTexture(Texture& texture) {
    if (texture.Id) glDeleteTextures(1, &texture.Id);
    GlState::TexturesChangedElsewhere();
    texture = {};
}

void PremultiplyAlpha(uint8_t* rgba, size_t bytes) {
    for (size_t i = 0; i + 3 < bytes; i += 4) {
        const unsigned a = rgba[i + 3];
        // Adding 127 rounds to nearest: 200 at alpha 128 gives 25727 / 255 = 100. Opaque pixels
        // keep their values; a second call would darken the others again.
        for (size_t c = 0; c < 3; ++c) rgba[i + c] = static_cast<uint8_t>((rgba[i + c] * a + 127) / 255);
    }
}

} // namespace engine::backend
