// TextureCopy: draws a texture of the framebuffer's size onto the bound framebuffer pixel
// for pixel (the frozen world under a covering screen into the kept frame, which may be
// multisampled and so cannot be a blit's destination). One triangle over the viewport;
// the scissor, if on, bounds it. Built at its first use. It binds its own program,
// texture and vertex array past RenderContext::State: forget that state after it.
#pragma once

#include "engine/backend/gl/ShaderProgram.h"

namespace engine::backend {

class TextureCopy {
public:
    TextureCopy() = default;
    ~TextureCopy();
    TextureCopy(const TextureCopy&) = delete;
    TextureCopy& operator=(const TextureCopy&) = delete;

    // False if its program does not build (nothing is drawn then).
    bool Draw(GLuint texture, const ProgramCache* programs);

private:
    ShaderProgram program;
    GLuint vao = 0;
    bool tried = false;
};

} // namespace engine::backend
