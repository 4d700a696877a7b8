/*
 * Builds, reuses and frees one offscreen framebuffer with its colour and optional depth buffer,
 * and copies its picture into another framebuffer. Ensure has to succeed before CopyTo, which
 * relies on the size stored there. A request that differs in size or format goes through Release
 * and builds everything again, so a texture name read earlier is then stale.
 */
#include "engine/backend/gl/FrameTarget.h"

namespace engine::backend {

FrameTarget::~FrameTarget() { Release(); }

void FrameTarget::Release() {
    if (depth) glDeleteRenderbuffers(1, &depth);
    if (color) glDeleteRenderbuffers(1, &color);
    if (texture) glDeleteTextures(1, &texture);
    if (framebuffer) glDeleteFramebuffers(1, &framebuffer);
    // Ensure tests the framebuffer name to see whether there is anything to reuse, and zeroed
    // names make a second Release delete nothing.
    framebuffer = color = texture = depth = 0;
    width = height = samples = 0;
    depthKept = false;
}

bool FrameTarget::Ensure(int w, int h, int wantedSamples, bool withDepth, bool withAlpha) {
    if (framebuffer && w == width && h == height && wantedSamples == samples && withDepth == depthKept &&
        withAlpha == alphaKept)
        return true;
    Release();
    // The old buffers are already gone here, so a 0x0 request also frees their memory.
    if (w <= 0 || h <= 0) return false;
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    if (wantedSamples > 0) {
        glGenRenderbuffers(1, &color);
        glBindRenderbuffer(GL_RENDERBUFFER, color);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, wantedSamples, withAlpha ? GL_RGBA8 : GL_RGB8, w, h);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, color);
    } else {
        glGenTextures(1, &texture);
        glBindTexture(GL_TEXTURE_2D, texture);
        glTexImage2D(GL_TEXTURE_2D, 0, withAlpha ? GL_RGBA8 : GL_RGB8, w, h, 0, withAlpha ? GL_RGBA : GL_RGB,
                     GL_UNSIGNED_BYTE, nullptr);
        // Only level 0 exists, while GL's default minifying filter expects mipmaps: without this
        // the texture would be incomplete and sample as black.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        glBindTexture(GL_TEXTURE_2D, 0);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
    }
    if (withDepth) {
        glGenRenderbuffers(1, &depth);
        glBindRenderbuffer(GL_RENDERBUFFER, depth);
        // Attachments with differing sample counts make the framebuffer incomplete, so depth takes
        // the colour's count; 0 gives plain storage.
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, wantedSamples, GL_DEPTH_COMPONENT24, w, h);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth);
    }
    glBindRenderbuffer(GL_RENDERBUFFER, 0);
    const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (!complete) {
        Release();
        return false;
    }
    width = w;
    height = h;
    samples = wantedSamples;
    depthKept = withDepth;
    alphaKept = withAlpha;
    return true;
}

void FrameTarget::CopyTo(GLuint target) const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, target);
    // The scissor cuts blits too: a rectangle left from a partial redraw would let only that part
    // through.
    glDisable(GL_SCISSOR_TEST);
    glBlitFramebuffer(0, 0, width, height, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, target);
}

} // namespace engine::backend
