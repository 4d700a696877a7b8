// GlState: what the passes last set on the GL context (the program, the texture of each
// unit, the vertex array, blending, the depth test and depth writes), so that a call
// that would set what is already set is skipped: on WebGL every call crosses into
// JavaScript and is validated there, and a bind is seldom free on a driver either.
// It knows only what went through it. Forget() at the start of a frame, since the
// renderer's own set-up (clears, viewport, framebuffer) and anything outside the passes
// may change the context; ForgetTextures() after anything that may have bound a texture
// to upload into it (a picture loaded, a glyph baked into an atlas page) and before the
// next draw.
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

    void Forget();
    void ForgetTextures();

    void UseProgram(GLuint program);
    // `unit` in [0, TextureUnits).
    void BindTexture(int unit, GLuint texture);
    void BindVertexArray(GLuint vertexArray);
    void SetBlend(bool on);
    void SetDepthTest(bool on);
    void SetDepthWrite(bool on);

private:
    static constexpr GLuint Unknown = ~0u;
    enum class Flag { Unknown, Off, On };
    static bool Needs(Flag& flag, bool on);

    GLuint program = Unknown;
    GLuint vertexArray = Unknown;
    std::array<GLuint, TextureUnits> textures{};
    int activeUnit = -1;
    Flag blend = Flag::Unknown, depthTest = Flag::Unknown, depthWrite = Flag::Unknown;
    bool blendFunctionSet = false, depthFunctionSet = false;
};

} // namespace engine::backend
