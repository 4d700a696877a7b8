/*
 * Builds a quad for each inked glyph on the plane of the placement's axes, with the outline packed
 * into the shape numbers that its vertices carry to the batch shader. Distances pass through three
 * units: field pixels, layout pixels (perField) and device pixels (DevicePixelsPerPixel). The
 * rim's width is limited first, because both the shape and the size of the quads depend on it.
 */
#include "engine/backend/gl/TextDrawer.h"

#include "engine/text/GlyphField.h"

#include <algorithm>
#include <cmath>

namespace engine::backend {

namespace {
// The shader's glyph parameters (engine/render/BatchVertex.h).
Vec4 GlyphShape(float devicePerField, const TextOutline& outline, float outlineDevice) {
    // The shader reads a texel as 0 to 1, so 255 brings it back to byte steps, and TexelsPerPixel
    // turns those into field pixels.
    const float devicePerTexel = 255.0f / GlyphField::TexelsPerPixel * devicePerField;
    if (outlineDevice <= 0.0f || outline.Color.w <= 0.0f)
        return {static_cast<float>(ShapeMode::Glyph), devicePerTexel, 0.0f, 0.0f};
    const auto byte = [](float v) { return std::floor(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
    // The whole part is the opacity and the fraction the width in sixteenths: 0.92 and 2 pixels
    // give 235.125. The cap at 15.9 keeps the fraction below 1, which would carry into the
    // opacity.
    const float opacityAndWidth = byte(outline.Color.w) + std::min(outlineDevice, 15.9f) / 16.0f;
    // At most 16777215, which a float still holds exactly.
    const float rgb = byte(outline.Color.x) * 65536.0f + byte(outline.Color.y) * 256.0f + byte(outline.Color.z);
    return {static_cast<float>(ShapeMode::Glyph), devicePerTexel, opacityAndWidth, rgb};
}
} // namespace

float TextOutlinePixels(int pixelHeight) { return std::clamp(static_cast<float>(pixelHeight) * 0.05f, 1.0f, 4.0f); }

void DrawText(QuadBatch& batch, FontAtlas& atlas, const FontMetrics& metrics, const TextBlock& block,
              const TextPlacement& place, const Vec4& color, const TextOutline& outline) {
    const Vec3 right = place.Right * place.UnitsPerPixel;
    const Vec3 up = place.Up * place.UnitsPerPixel;
    const float perField = metrics.PixelHeight() / GlyphField::FieldPixelHeight; // layout px per field px
    const float devicePerField = perField * place.DevicePixelsPerPixel;
    // A rim reaches no further than the field keeps distances, its soft edge included.
    const float outlineDevice = std::clamp(std::min(outline.Pixels * place.DevicePixelsPerPixel,
                                                    static_cast<float>(GlyphField::Reach) * devicePerField - 1.0f),
                                           0.0f, 15.9f);
    const Vec4 shape = GlyphShape(devicePerField, outline, outlineDevice);
    // Each quad covers the ink, its rim and the pixel of the rim's soft edge: no more
    // of the field, whose far texels only ever show as clear.
    const float reach = (outlineDevice + 1.0f) / std::max(place.DevicePixelsPerPixel, 1e-6f);
    for (const PlacedGlyph& placed : block.Glyphs) {
        const GlyphMetrics& m = *placed.Metrics;
        if (!m.HasInk()) continue;
        const AtlasGlyph& g = atlas.Get(m.Index);
        // The layout has already fixed every pen, so skipping a glyph moves none of the others.
        if (g.Page < 0) continue;
        batch.SetTexture(atlas.PageTexture(g.Page));
        // In layout pixels from the pen.
        const Vec2 fieldMin = g.BoxMin * perField, fieldMax = g.BoxMax * perField;
        // Cut to the glyph's own field, so that the uvs below stay within UvMin and UvMax and
        // reach no neighbour in the atlas.
        const Vec2 lo = glm::max(m.BoxMin - Vec2(reach), fieldMin);
        const Vec2 hi = glm::min(m.BoxMax + Vec2(reach), fieldMax);
        const Vec2 uvPerPixel = (g.UvMax - g.UvMin) / (fieldMax - fieldMin);
        const Vec2 uvLo = g.UvMin + (lo - fieldMin) * uvPerPixel;
        const Vec2 uvHi = g.UvMin + (hi - fieldMin) * uvPerPixel;
        const Vec2 a = placed.Pen + lo, b = placed.Pen + hi;
        const BatchVertex quad[4] = {
            {place.Origin + right * a.x + up * a.y, {uvLo.x, uvLo.y}, color, shape},
            {place.Origin + right * b.x + up * a.y, {uvHi.x, uvLo.y}, color, shape},
            {place.Origin + right * b.x + up * b.y, {uvHi.x, uvHi.y}, color, shape},
            {place.Origin + right * a.x + up * b.y, {uvLo.x, uvHi.y}, color, shape},
        };
        batch.Quad(quad);
    }
}

} // namespace engine::backend
