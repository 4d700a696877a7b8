// WebGraphics: the page's WebGL2 context on "#canvas" (no GLFW: its emulation ignores
// the pixel ratio) and the shared OpenGL ES 3 renderer of engine/backend/gl on it,
// multisampled as WebRenderQuality chooses for the device: in the renderer's own
// framebuffer, which it resolves into the canvas (the canvas itself has no samples).
#pragma once

namespace engine::backend {

class WebGraphics {
public:
    // Creates the context and installs the renderer; false when WebGL2 is unavailable.
    static bool Start(int pixelWidth, int pixelHeight);
    // The drawing buffer changed size.
    static void Resize(int pixelWidth, int pixelHeight);
    // Stepped runs draw only the last frame of a batch: frames draw nothing while this is
    // off, and DrawNow draws the scene as the last frame left it (what changed of it).
    static void DrawFrames(bool draw);
    static void DrawNow();
};

} // namespace engine::backend
