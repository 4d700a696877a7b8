// ColorConvert: the renderer's one conversion of an 8-bit RGBA colour into the
// 0..1 floats the shaders take (game code keeps 8-bit colours throughout).
#pragma once

#include "engine/math/MathTypes.h"

namespace engine {

inline Vec4 ToColor(Color32 c) { return Vec4(c.r, c.g, c.b, c.a) / 255.0f; }

} // namespace engine
