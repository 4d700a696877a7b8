// Light: one directional light with an ambient term, for simple shading.
#pragma once

#include "engine/core/Component.h"
#include "engine/math/MathTypes.h"

namespace engine {

class Light : public ComponentBase<Light> {
public:
    Vec3 Direction{-0.4f, -1.0f, 0.5f}; // world direction the light travels
    Color32 Color{255, 248, 235, 255};
    float Ambient = 0.45f;
};

} // namespace engine
