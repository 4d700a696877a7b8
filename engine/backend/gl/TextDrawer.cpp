#include "engine/backend/gl/TextDrawer.h"

#include <algorithm>

#include <cmath>

namespace engine::backend {

void DrawTextBlock(QuadBatch& batch, FontAtlas& atlas, const TextBlock& block, const TextPlacement& place,
                   const Vec4& color, Vec2 offset) {
    const Vec3 right = place.Right * place.UnitsPerPixel;
    const Vec3 up = place.Up * place.UnitsPerPixel;
    const Vec4 shape{static_cast<float>(ShapeMode::Glyph), 0, 0, 0};
    for (const PlacedGlyph& placed : block.Glyphs) {
        const GlyphMetrics& m = *placed.Metrics;
        if (!m.HasInk()) continue;
        const AtlasGlyph& g = atlas.Get(m);
        if (g.Page < 0) continue;
        batch.SetTexture(atlas.PageTexture(g.Page));
        const Vec2 lo = placed.Pen + m.BoxMin + offset;
        const Vec2 hi = placed.Pen + m.BoxMax + offset;
        const BatchVertex quad[4] = {
            {place.Origin + right * lo.x + up * lo.y, {g.UvMin.x, g.UvMin.y}, color, shape},
            {place.Origin + right * hi.x + up * lo.y, {g.UvMax.x, g.UvMin.y}, color, shape},
            {place.Origin + right * hi.x + up * hi.y, {g.UvMax.x, g.UvMax.y}, color, shape},
            {place.Origin + right * lo.x + up * hi.y, {g.UvMin.x, g.UvMax.y}, color, shape},
        };
        batch.Quad(quad);
    }
}

void DrawTextOutlined(QuadBatch& batch, FontAtlas& atlas, const TextBlock& block, const TextPlacement& place,
                      const Vec4& color, const Vec4& outlineColor, float outlinePixels) {
    if (outlinePixels > 0.0f && outlineColor.w > 0.0f) {
        // More directions for a wider rim, or its corners show as separate copies.
        const int directions = outlinePixels > 2.0f ? 16 : 8;
        // The copies overlap and their coverage adds up, so a rim drawn at the label's own
        // alpha stays dark while the label fades and leaves a blot: fade each copy faster.
        Vec4 copy = outlineColor;
        copy.w = outlineColor.w * outlineColor.w;
        for (int i = 0; i < directions; ++i) {
            const float a = 6.2831853f * static_cast<float>(i) / static_cast<float>(directions);
            DrawTextBlock(batch, atlas, block, place, copy, Vec2(std::cos(a), std::sin(a)) * outlinePixels);
        }
    }
    DrawTextBlock(batch, atlas, block, place, color);
}

} // namespace engine::backend
