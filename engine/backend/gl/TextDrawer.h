// TextDrawer: turns a laid-out text into glyph quads of a batch, on any plane: the UI
// passes the screen's axes, world texts the camera's. One quad a glyph, drawn from its
// distance field: the batch shader draws the fill and, around it, the outline.
#pragma once

#include "engine/backend/gl/FontAtlas.h"
#include "engine/backend/gl/QuadBatch.h"
#include "engine/text/TextLayout.h"

namespace engine::backend {

struct TextPlacement {
    Vec3 Origin{0.0f};       // where the block's (0, 0) goes
    Vec3 Right{1, 0, 0};     // one layout pixel along x, before UnitsPerPixel
    Vec3 Up{0, 1, 0};
    float UnitsPerPixel = 1.0f;
    // The framebuffer pixels one layout pixel spans on screen: the width of an edge's
    // anti-aliasing, so that text is as sharp as the screen it lands on.
    float DevicePixelsPerPixel = 1.0f;
};

struct TextOutline {
    Vec4 Color{0.0f};    // straight alpha: its opacity under a label of full alpha
    float Pixels = 0.0f; // the rim's width in layout pixels; 0 for none
};

// An outlined text's rim: a twentieth of its height in layout pixels, from 1 to 4.
float TextOutlinePixels(int pixelHeight);
// The rim's opacity under a label of full alpha.
constexpr float OutlineOpacity = 0.92f;

// `block` was laid out with `metrics` (a metrics of `atlas`'s face). The label's alpha
// fades its fill and outline together, as one picture.
void DrawText(QuadBatch& batch, FontAtlas& atlas, const FontMetrics& metrics, const TextBlock& block,
              const TextPlacement& place, const Vec4& color, const TextOutline& outline = {});

} // namespace engine::backend
