/*
 * Remembers the bindings and switches last sent to GL and drops calls that would repeat them. This
 * holds only while state changes go through here: after direct GL calls, Forget makes the next
 * setters send everything again. Texture changes made elsewhere are counted instead, and
 * BindTexture notices the new count by itself.
 */
#include "engine/backend/gl/GlState.h"

namespace engine::backend {

void GlState::TexturesChangedElsewhere() { ++texturesChanged; }

void GlState::Forget() {
    program = Unknown;
    vertexArray = Unknown;
    arrayBuffer = Unknown;
    ForgetTextures();
    blend = depthTest = depthWrite = Flag::Unknown;
    blendFunctionSet = depthFunctionSet = false;
}

void GlState::ForgetTextures() {
    textures.fill(Unknown);
    activeUnit = -1;
    texturesSeen = texturesChanged;
}

void GlState::UseProgram(GLuint p) {
    if (p == program) return;
    glUseProgram(p);
    program = p;
}

void GlState::BindTexture(int unit, GLuint texture) {
    // With 3 seen and 4 counted, every unit is forgotten once and the counts agree again.
    if (texturesSeen != texturesChanged) ForgetTextures();
    if (textures[static_cast<size_t>(unit)] == texture) return;
    if (unit != activeUnit) {
        glActiveTexture(static_cast<GLenum>(GL_TEXTURE0 + unit));
        activeUnit = unit;
    }
    glBindTexture(GL_TEXTURE_2D, texture);
    textures[static_cast<size_t>(unit)] = texture;
}

void GlState::BindVertexArray(GLuint array) {
    if (array == vertexArray) return;
    glBindVertexArray(array);
    vertexArray = array;
}

void GlState::BindArrayBuffer(GLuint buffer) {
    if (buffer == arrayBuffer) return;
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    arrayBuffer = buffer;
}

// Unknown equals neither On nor Off, so the first request after Forget always reaches GL.
bool GlState::Needs(Flag& flag, bool on) {
    const Flag wanted = on ? Flag::On : Flag::Off;
    if (flag == wanted) return false;
    flag = wanted;
    return true;
}

void GlState::SetBlend(bool on) {
    if (on && !blendFunctionSet) {
        // For colours already multiplied by alpha: 0.5 at alpha 0.5 over 1.0 gives 0.5 + 1.0 * 0.5
        // = 1.0.
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        blendFunctionSet = true;
    }
    if (!Needs(blend, on)) return;
    if (on) glEnable(GL_BLEND);
    else glDisable(GL_BLEND);
}

void GlState::SetDepthTest(bool on) {
    if (on && !depthFunctionSet) {
        glDepthFunc(GL_LEQUAL);
        depthFunctionSet = true;
    }
    if (!Needs(depthTest, on)) return;
    if (on) glEnable(GL_DEPTH_TEST);
    else glDisable(GL_DEPTH_TEST);
}

void GlState::SetDepthWrite(bool on) {
    // The mask also governs glClear, so depth is cleared only while writing is on.
    if (Needs(depthWrite, on)) glDepthMask(on ? GL_TRUE : GL_FALSE);
}

} // namespace engine::backend
