// GlRenderer: draws the live scene with OpenGL ES 3 (WebGL2 in the browser): the world
// through the main camera, then the screens, into the letterboxed portrait canvas of
// the framebuffer (bars around it when the window's aspect differs). Installed as the
// engine's render step by the desktop and browser backends; needs a current GL context.
// Missing pictures or fonts never stop it: it draws plain shapes, or no text.
//
// A window's frames go through RenderChanges, which draws only what changed: before
// drawing it describes the frame (FrameSignature) and compares it with the frame last
// shown (FrameDamage). Nothing changed: nothing is drawn and the window is not touched
// (a browser keeps showing its last frame; the desktop skips its swap). A few screen
// items changed: the frame kept in the renderer's own target is redrawn inside their
// rectangles only (scissored), then copied to the window in one pass. Otherwise the
// whole frame is drawn (straight into the window when the frame before was whole too and
// no samples are asked for, so a battle pays for no copy).
// While a screen that covers the world is shown (Canvas::CoversWorld), the world is
// drawn once, when that screen opens, into a texture, and that picture stands for it.
// With SINKSHOT_FRAME_CHECK=1 every kept frame is compared with a whole redraw, each
// difference is logged, and a summary is printed when the renderer goes.
#pragma once

#include "engine/render/FrameDamage.h"
#include "engine/render/Letterbox.h"

#include <memory>
#include <string>

namespace engine::backend {

struct RenderContext;
class ProgramCache;
class WorldPass;
class UiPass;
class FrameTarget;
class FrameSignature;
class TextureCopy;
class FrameCheck;

class GlRenderer {
public:
    GlRenderer();
    ~GlRenderer();
    GlRenderer(const GlRenderer&) = delete;
    GlRenderer& operator=(const GlRenderer&) = delete;

    // Builds programs and meshes in the current context, the programs from `programs`'
    // binaries where it has them (see ProgramCache.h). False if they do not build.
    bool Init(const ProgramCache* programs = nullptr);
    // One whole frame of the current scene straight into a framebuffer of this size (0:
    // the window's).
    void Render(int framebufferWidth, int framebufferHeight, unsigned framebuffer = 0);
    // One frame of the window (framebuffer 0) drawn where it changed, multisampled with
    // `samples` samples a pixel in the renderer's own target. False when nothing would
    // change on screen: then nothing was drawn. The window must not be multisampled
    // itself: GL copies the kept frame only into a framebuffer without samples.
    bool RenderChanges(int framebufferWidth, int framebufferHeight, int samples);
    // The next RenderChanges draws the whole frame and shows it, changed or not (the
    // window lost what it showed).
    void RedrawNext() { shownValid = false; }
    // Saves the last frame's pixels to a PNG file: the bound read framebuffer's after
    // Render, the window's after RenderChanges (copied there again from the kept frame,
    // so a frame that drew nothing is saved too).
    bool ReadPixels(const std::string& pngPath) const;

    // Where the canvas sits in the framebuffer in the last frame.
    const Letterbox& CurrentLetterbox() const;

private:
    // WorldOnly: the live world with no screens over it (the frozen world's picture).
    enum class WorldFrom { Live, Frozen, WorldOnly };
    struct PixelRect {
        int X = 0, Y = 0, Width = 0, Height = 0;
    };
    void Prepare(int framebufferWidth, int framebufferHeight);
    // The frame into `framebuffer`, inside `area` (null: all of it).
    void DrawFrame(unsigned framebuffer, const PixelRect* area, WorldFrom world);
    PixelRect ToPixels(const ScreenArea& region) const;
    bool DrawKept(const FrameDamage& damage, bool covered);
    void Check(bool drawn);

    std::unique_ptr<RenderContext> context;
    std::unique_ptr<WorldPass> world;
    std::unique_ptr<UiPass> ui;
    std::unique_ptr<FrameSignature> signature;
    std::unique_ptr<FrameTarget> kept, frozen;
    std::unique_ptr<TextureCopy> copy;
    std::unique_ptr<FrameCheck> check;
    const ProgramCache* programs = nullptr;
    FrameLook shown, next;
    bool shownValid = false;   // `shown` describes what the window shows
    bool keptCurrent = false;  // `kept` holds that frame
    bool frozenValid = false;  // `frozen` holds the world since the covering screen opened
    bool lastWhole = false;    // the last frame shown was drawn whole
    bool keptFailed = false;
    int windowAlpha = -1;      // the window's alpha bits, read at its first kept frame
    bool ready = false;
};

// Writes RGBA pixels whose first row is the image's bottom (as GL reads them) to a PNG.
bool WritePngBottomUp(const std::string& path, int width, int height, const unsigned char* rgba);

} // namespace engine::backend
