// VerticalGradient: a rectangle shaded from one colour at its bottom to another at its
// top, mixed by the height share raised to a power (1 is linear; 2 keeps the bottom's
// colour longer and turns faster near the top). Built as strips laid edge to edge with
// plain (unshaped) corners: every pixel is covered once, no strip overlaps the next and
// no edge is softened, so the gradient costs one layer of fill however many strips it
// takes to follow the curve.
#pragma once

#include "engine/render/BatchVertex.h"

#include <vector>

namespace engine {

struct VerticalGradientSpan {
    Vec2 Min{0.0f}, Max{0.0f}; // the rectangle, y up
    Vec4 Bottom{1.0f}, Top{1.0f}; // straight-alpha colours
    float Power = 1.0f;
};

// Appends the strips' quads to `corners`, four corners a quad (bottom-left,
// bottom-right, top-right, top-left), untextured. A linear gradient is one quad; a
// curved one is enough strips that the straight pieces stay within a small fraction of
// a colour step of the curve.
void AppendVerticalGradient(const VerticalGradientSpan& span, std::vector<BatchVertex>& corners);

} // namespace engine
