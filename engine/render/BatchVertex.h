// BatchVertex: the vertex of the renderer's 2D and billboard batch (UI rectangles and
// sprites, glyphs, ribbons, particles, world texts, the sky), four to a quad.
// Each vertex carries a shape mode, read by the batch shader:
//   Texture: texture colour (premultiplied) times the vertex colour;
//   Glyph:   the texture's red channel is a distance field (engine/text/GlyphField);
//            Shape.y is the framebuffer pixels per unit of the channel (so the edge is
//            one pixel soft at any size); an outline packs its opacity (0-255) into
//            Shape.z's whole part, its width in framebuffer pixels / 16 into the
//            fraction, and its colour as R * 65536 + G * 256 + B (0-255 each) into
//            Shape.w; Shape.zw = 0: no outline;
//   RoundedRect: no texture; Uv is the offset from the rectangle's centre in pixels of the
//            shape's own units, Shape.yz its half size, Shape.w its corner radius;
//   SoftDisc: no texture; Uv in [-1, 1], alpha falls off towards the rim (smoke puffs).
// Vertex colours are straight alpha; the shader premultiplies.
#pragma once

#include "engine/math/MathTypes.h"

namespace engine {

enum class ShapeMode { Texture = 0, Glyph = 1, RoundedRect = 2, SoftDisc = 3 };

struct BatchVertex {
    Vec3 Position;
    Vec2 Uv;
    Vec4 Color;
    Vec4 Shape; // x: mode, yzw: mode parameters
};

} // namespace engine
