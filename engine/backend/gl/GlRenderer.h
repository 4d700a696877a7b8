// GlRenderer: draws the live scene with OpenGL ES 3 (WebGL2 in the browser): the world
// through the main camera, then the screens, into the letterboxed portrait canvas of
// the framebuffer (bars around it when the window's aspect differs). Installed as the
// engine's render step by the desktop and browser backends; needs a current GL context.
// Missing pictures or fonts never stop it: it draws plain shapes, or no text.
#pragma once

#include "engine/render/Letterbox.h"

#include <memory>
#include <string>

namespace engine::backend {

struct RenderContext;
class ProgramCache;
class WorldPass;
class UiPass;

class GlRenderer {
public:
    GlRenderer();
    ~GlRenderer();
    GlRenderer(const GlRenderer&) = delete;
    GlRenderer& operator=(const GlRenderer&) = delete;

    // Builds programs and meshes in the current context, the programs from `programs`'
    // binaries where it has them (see ProgramCache.h). False if they do not build.
    bool Init(const ProgramCache* programs = nullptr);
    // One frame of the current scene into a framebuffer of this size (0: the window's).
    void Render(int framebufferWidth, int framebufferHeight, unsigned framebuffer = 0);
    // Saves the pixels of the bound read framebuffer, of the last frame's size, to a PNG file.
    bool ReadPixels(const std::string& pngPath) const;

    // Where the canvas sits in the framebuffer in the last frame.
    const Letterbox& CurrentLetterbox() const;

private:
    std::unique_ptr<RenderContext> context;
    std::unique_ptr<WorldPass> world;
    std::unique_ptr<UiPass> ui;
    bool ready = false;
};

// Writes RGBA pixels whose first row is the image's bottom (as GL reads them) to a PNG.
bool WritePngBottomUp(const std::string& path, int width, int height, const unsigned char* rgba);

} // namespace engine::backend
