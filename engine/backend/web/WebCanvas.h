// WebCanvas: the canvas's place in the window and the conversions between its CSS
// pixels and the engine's screen space (reference pixels, origin bottom left, y up).
// Refresh lays the canvas out over the whole window, gives its drawing buffer CSS size x
// devicePixelRatio pixels (capped: WebRenderQuality's ratio for this device, MaxPixelWidth
// across the screens' column and MaxPixels in all), and tells Screen the aspect and safe
// area. In a window wider than 9:16 the screens are a centred column of the canvas (the
// renderer's Letterbox) and the world spans the rest, as in a desktop window.
#pragma once

#include "engine/math/MathTypes.h"
#include "engine/ui/RectTransform.h"

namespace engine::backend {

struct CanvasLayout {
    double Left = 0, Top = 0;             // CSS pixels of the window
    double CssWidth = 1, CssHeight = 1;   // CSS pixels
    double PixelRatio = 1;                // window.devicePixelRatio
    double Scale = 1;                     // drawing-buffer pixels per CSS pixel (capped)
    int PixelWidth = 1, PixelHeight = 1;  // drawing buffer
    // The screens' column, CSS pixels from the canvas's left: the whole canvas up to
    // 9:16, a centred 9:16 share of a wider one (where the renderer's Letterbox puts it).
    double ColumnLeft = 0, ColumnWidth = 1;
};

class WebCanvas {
public:
    // Wider drawing buffers add fill cost but no visible detail on a 1080-wide canvas. The
    // same for a hardware GPU: a phone at ratio 3 (360 to 430 CSS pixels wide) stays under
    // it; only a tablet's or a desktop window's column would reach it.
    static constexpr int MaxPixelWidth = 1620;
    // A landscape canvas is wider than its column: it may have as many pixels as the
    // widest column at 9:16 has, and no more, so a desktop window costs no more fill than
    // the column alone could.
    static constexpr double MaxPixels = MaxPixelWidth * (MaxPixelWidth * 16.0 / 9.0);

    // Reads the window and applies the layout; true when the drawing buffer changed.
    static bool Refresh();
    static const CanvasLayout& Layout();

    // A point in CSS pixels relative to the canvas's top left, in screen space.
    static Vec2 ToScreen(double cssX, double cssY);
    // A point in CSS pixels of the window, relative to the canvas, in screen space.
    static Vec2 WindowToScreen(double clientX, double clientY);
    // A screen-space rectangle in CSS pixels of the window: left, top, width, height.
    static void ToWindowCss(const Rect& rect, double out[4]);
};

} // namespace engine::backend
