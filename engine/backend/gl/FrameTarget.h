// FrameTarget: a framebuffer object of the renderer's own, the size of the window's: a
// colour buffer (multisampled, or a plain texture that a later pass can sample) and, if
// asked, a depth buffer. The renderer keeps its frame in one across frames (so a frame
// that changes a little redraws only that part), resolves its samples into the window,
// and keeps the picture of the world under a covering screen in another.
#pragma once

#include "engine/backend/gl/GlApi.h"

namespace engine::backend {

class FrameTarget {
public:
    FrameTarget() = default;
    ~FrameTarget();
    FrameTarget(const FrameTarget&) = delete;
    FrameTarget& operator=(const FrameTarget&) = delete;

    // Makes the buffers anew if the size, samples, depth or colour format differ from what
    // is there. The colour has an alpha channel with `withAlpha`: a resolving copy needs
    // the destination's format exactly (a page's opaque canvas has none). A colour texture
    // filters linearly, for a picture drawn smaller than it is shown. False (and nothing
    // kept) if the driver cannot make such a framebuffer.
    bool Ensure(int width, int height, int samples, bool withDepth, bool withAlpha = true);
    void Release();

    bool Ready() const { return framebuffer != 0; }
    GLuint Framebuffer() const { return framebuffer; }
    // The colour texture; 0 when the colour is multisampled.
    GLuint ColorTexture() const { return texture; }
    int Width() const { return width; }
    int Height() const { return height; }
    int Samples() const { return samples; }
    bool Alpha() const { return alphaKept; }

    // Copies the whole frame into `target` (of the same size), resolving the samples.
    void CopyTo(GLuint target) const;

private:
    GLuint framebuffer = 0, color = 0, texture = 0, depth = 0;
    int width = 0, height = 0, samples = 0;
    bool depthKept = false, alphaKept = true;
};

} // namespace engine::backend
