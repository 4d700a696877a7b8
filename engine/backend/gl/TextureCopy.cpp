#include "engine/backend/gl/TextureCopy.h"

namespace engine::backend {

namespace {
// The triangle's corners come from the vertex index: no vertex buffer to bind.
const char* const CopyVertex = R"(#version 300 es
void main() {
    vec2 corner = vec2(float((gl_VertexID & 1) * 4 - 1), float((gl_VertexID & 2) * 2 - 1));
    gl_Position = vec4(corner, 0.0, 1.0);
}
)";

// Texel for pixel: no filtering, so the copy is the picture's own values.
const char* const CopyFragment = R"(#version 300 es
precision mediump float;
uniform sampler2D uTexture;
out vec4 fragColor;
void main() {
    fragColor = texelFetch(uTexture, ivec2(gl_FragCoord.xy), 0);
}
)";
} // namespace

TextureCopy::~TextureCopy() {
    if (vao) glDeleteVertexArrays(1, &vao);
}

bool TextureCopy::Draw(GLuint texture, const ProgramCache* programs) {
    if (!tried) {
        tried = true;
        if (program.Build(CopyVertex, CopyFragment, {}, programs)) glGenVertexArrays(1, &vao);
    }
    if (!program.Valid() || !vao) return false;
    glUseProgram(program.Id());
    program.Set("uTexture", 0);
    glDisable(GL_BLEND);
    glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, texture);
    glBindVertexArray(vao);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glBindVertexArray(0);
    glDepthMask(GL_TRUE);
    return true;
}

} // namespace engine::backend
