// TextDrawer: turns a laid-out text into glyph quads of a batch, on any plane: the UI
// passes the screen's axes, world texts the camera's. An outline is the same glyphs
// drawn first in a dark colour at offsets all around the fill.
#pragma once

#include "engine/backend/gl/QuadBatch.h"
#include "engine/backend/gl/FontAtlas.h"
#include "engine/text/TextLayout.h"

namespace engine::backend {

struct TextPlacement {
    Vec3 Origin{0.0f};       // where the block's (0, 0) goes
    Vec3 Right{1, 0, 0};     // one atlas pixel along x, before UnitsPerPixel
    Vec3 Up{0, 1, 0};
    float UnitsPerPixel = 1.0f;
};

// `block` was laid out with `atlas`'s metrics.
void DrawTextBlock(QuadBatch& batch, FontAtlas& atlas, const TextBlock& block, const TextPlacement& place,
                   const Vec4& color, Vec2 offsetPixels = Vec2(0.0f));
// `outlinePixels` is the rim's width in atlas pixels.
void DrawTextOutlined(QuadBatch& batch, FontAtlas& atlas, const TextBlock& block, const TextPlacement& place,
                      const Vec4& color, const Vec4& outlineColor, float outlinePixels);

} // namespace engine::backend
