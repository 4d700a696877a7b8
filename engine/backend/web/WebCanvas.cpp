// WebCanvas: see WebCanvas.h.
#include "engine/backend/web/WebCanvas.h"

#include "engine/backend/web/WebRenderQuality.h"

#include "engine/core/Screen.h"

#include <emscripten/html5.h>

#include <algorithm>
#include <cmath>

extern "C" {
void sinkshot_web_layout_canvas(double* out);
void sinkshot_web_safe_area(double* out);
}

namespace engine::backend {

namespace {
CanvasLayout layout;
}

bool WebCanvas::Refresh() {
    double v[7] = {0, 0, 1, 1, 1, 0, 0};
    sinkshot_web_layout_canvas(v);
    CanvasLayout next;
    next.Left = v[0];
    next.Top = v[1];
    next.CssWidth = std::max(1.0, v[2]);
    next.CssHeight = std::max(1.0, v[3]);
    next.PixelRatio = v[4] > 0 ? v[4] : 1.0;
    next.ColumnWidth = std::min(next.CssWidth, next.CssHeight * Screen::ReferenceWidth / Screen::ReferenceHeight);
    next.ColumnLeft = (next.CssWidth - next.ColumnWidth) / 2;
    const double scale = std::min({next.PixelRatio, WebRenderQuality::Current().MaxPixelRatio(), MaxPixelWidth / next.ColumnWidth,
        std::sqrt(MaxPixels / (next.CssWidth * next.CssHeight))});
    next.Scale = scale;
    next.PixelWidth = std::max(1, static_cast<int>(std::lround(next.CssWidth * scale)));
    next.PixelHeight = std::max(1, static_cast<int>(std::lround(next.CssHeight * scale)));
    if (v[5] >= 1 && v[6] >= 1) { // a harness's screen size: the drawing buffer is exactly that
        next.PixelWidth = static_cast<int>(v[5]);
        next.PixelHeight = static_cast<int>(v[6]);
        next.Scale = next.PixelWidth / next.CssWidth;
    }

    const bool changed = next.PixelWidth != layout.PixelWidth || next.PixelHeight != layout.PixelHeight;
    layout = next;
    if (changed) emscripten_set_canvas_element_size("#canvas", layout.PixelWidth, layout.PixelHeight);
    // The drawing buffer's own aspect, so the renderer fits the screen to it with no bars.
    Screen::SetAspect(static_cast<float>(layout.PixelHeight) / static_cast<float>(layout.PixelWidth));

    // The insets are the window's; a centred column is clear of the side ones by its
    // margin (the same on both sides).
    double inset[4] = {0, 0, 0, 0}; // top, right, bottom, left
    sinkshot_web_safe_area(inset);
    const double toX = Screen::Width() / layout.ColumnWidth, toY = Screen::Height() / layout.CssHeight;
    const double margin = layout.Left + layout.ColumnLeft;
    SafeArea area;
    area.Top = static_cast<float>(std::max(0.0, inset[0] - layout.Top) * toY);
    area.Right = static_cast<float>(std::max(0.0, inset[1] - margin) * toX);
    area.Bottom = static_cast<float>(std::max(0.0, inset[2]) * toY);
    area.Left = static_cast<float>(std::max(0.0, inset[3] - margin) * toX);
    Screen::SetInsets(area);
    return changed;
}

const CanvasLayout& WebCanvas::Layout() { return layout; }

Vec2 WebCanvas::ToScreen(double cssX, double cssY) {
    // CSS pixels times the pixel ratio are device pixels, and the screen spans the
    // column's whole height and width: so a CSS pixel is Screen::Width() / ColumnWidth
    // reference pixels across (and the same, up to rounding, down), whatever the ratio.
    // Beside the column (a landscape window) x runs past 0 or the width.
    const double toX = Screen::Width() / layout.ColumnWidth, toY = Screen::Height() / layout.CssHeight;
    return Vec2(static_cast<float>((cssX - layout.ColumnLeft) * toX), static_cast<float>(Screen::Height() - cssY * toY));
}

Vec2 WebCanvas::WindowToScreen(double clientX, double clientY) {
    return ToScreen(clientX - layout.Left, clientY - layout.Top);
}

void WebCanvas::ToWindowCss(const Rect& rect, double out[4]) {
    const double toX = layout.ColumnWidth / Screen::Width(), toY = layout.CssHeight / Screen::Height();
    out[0] = layout.Left + layout.ColumnLeft + rect.Min.x * toX;
    out[1] = layout.Top + (Screen::Height() - rect.Max.y) * toY;
    out[2] = (rect.Max.x - rect.Min.x) * toX;
    out[3] = (rect.Max.y - rect.Min.y) * toY;
}

} // namespace engine::backend
