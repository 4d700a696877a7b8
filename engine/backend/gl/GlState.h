// GlState: what the passes last set on the GL context (the program, the texture of each
// unit, the vertex array, blending, the depth test and depth writes), so that a call
// that would set what is already set is skipped: on WebGL every call crosses into
// JavaScript and is validated there, and a bind is seldom free on a driver either.
// It knows only what went through it. Each pass calls Forget() as it starts, since the
// renderer's own set-up (clears, viewport, framebuffer) and any GL code between the
// passes may change the context. Inside a pass, pictures are loaded and glyphs baked
// into atlas pages, binding their textures to upload: code that binds, creates or
// deletes a texture outside GlState calls TexturesChangedElsewhere() right after, and
// every GlState then binds its textures again before its next draw.
// Blending is always premultiplied alpha (ONE, ONE_MINUS_SRC_ALPHA); the depth test is
// always LEQUAL.
#pragma once

#include "engine/backend/gl/GlApi.h"

#include <array>
#include <cstddef>

namespace engine::backend {

class GlState {
public:
    static constexpr int TextureUnits = 8;

    static void TexturesChangedElsewhere();

    void Forget();

    void UseProgram(GLuint program);
    // `unit` in [0, TextureUnits).
    void BindTexture(int unit, GLuint texture);
    void BindVertexArray(GLuint vertexArray);
    void BindArrayBuffer(GLuint buffer);
    void SetBlend(bool on);
    void SetDepthTest(bool on);
    void SetDepthWrite(bool on);

private:
    static constexpr GLuint Unknown = ~0u;
    static inline unsigned texturesChanged = 0;
    void ForgetTextures();
    enum class Flag { Unknown, Off, On };
    static bool Needs(Flag& flag, bool on);

    GLuint program = Unknown;
    GLuint vertexArray = Unknown;
    GLuint arrayBuffer = Unknown;
    std::array<GLuint, TextureUnits> textures{};
    int activeUnit = -1;
    unsigned texturesSeen = 0; // the count of changes elsewhere the units were set after
    Flag blend = Flag::Unknown, depthTest = Flag::Unknown, depthWrite = Flag::Unknown;
    bool blendFunctionSet = false, depthFunctionSet = false;
};

} // namespace engine::backend
