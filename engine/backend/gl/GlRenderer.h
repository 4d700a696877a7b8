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
// While a screen that covers the world is shown (Canvas::CoversWorld), what lies under it
// (the world and the screens before it) and the screen's backdrop over it (see
// FrameSignature.h) are drawn once, when that screen opens, its backdrop changes or the
// window's size does, into a picture at half the frame's size each way, and that picture
// stands for them: a whole frame is one layer for all of that, plus the screen's widgets.
// Under a backdrop that lets through a tenth of it, the smaller picture's softness does
// not show, and taking it costs a quarter of the world's fill.
// With SINKSHOT_FRAME_CHECK=1 every kept frame is compared with a whole redraw, and each
// frame that takes the picture with the same frame drawn over the live world; each
// difference is logged, and a summary is printed when the renderer goes.
#pragma once

#include "engine/math/MathTypes.h"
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
    // the window's); under a covering screen, over a picture taken now.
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
    // What a pass draws. All: the live world and every screen. Under: what lies under the
    // covering screen (the world and the screens before it), the picture's content. Over:
    // the picture, its backdrop in it, and the covering screen and those after it.
    enum class Layers { All, Under, Over };
    struct PixelRect {
        int X = 0, Y = 0, Width = 0, Height = 0;
    };
    // The picture's size against the frame's, each way.
    static constexpr float PictureScale = 0.5f;

    void Prepare(int framebufferWidth, int framebufferHeight);
    // The frame into `framebuffer`, inside `area` (null: all of it).
    void DrawFrame(unsigned framebuffer, const PixelRect* area, Layers layers);
    // Takes the picture of what lies under the covering screen and its backdrop, drawn with
    // `samples`.
    bool Freeze(int samples);
    // `texture` over the whole viewport, tinted by `color` (its alpha not multiplied in), with
    // premultiplied blending: an opaque picture is copied as it is.
    void DrawTexture(unsigned texture, const Vec4& color);
    PixelRect ToPixels(const ScreenArea& region) const;
    bool DrawKept(const FrameDamage& damage, bool covered, int samples);
    void Check(bool drawn);

    std::unique_ptr<RenderContext> context;
    std::unique_ptr<WorldPass> world;
    std::unique_ptr<UiPass> ui;
    std::unique_ptr<FrameSignature> signature;
    // The frame kept; the picture under a covering screen and the multisampled target it is
    // drawn in.
    std::unique_ptr<FrameTarget> kept, frozen, frozenSamples;
    std::unique_ptr<FrameCheck> check;
    FrameLook shown, next;
    bool shownValid = false;   // `shown` describes what the window shows
    bool keptCurrent = false;  // `kept` holds that frame
    bool frozenValid = false;  // `frozen` holds the picture since the covering screen opened
    bool frozeNow = false;     // this frame took it
    Vec4 frozenColor{0.0f};    // with the backdrop of this colour
    uint64_t frozenSetup = 0;  // for the frame of this set-up (FrameLook::Setup)
    bool lastWhole = false;    // the last frame shown was drawn whole
    bool keptFailed = false;
    int windowAlpha = -1;      // the window's alpha bits, read at its first kept frame
    bool ready = false;
};

// Writes RGBA pixels whose first row is the image's bottom (as GL reads them) to a PNG.
bool WritePngBottomUp(const std::string& path, int width, int height, const unsigned char* rgba);

} // namespace engine::backend
