// MathTypes: the vector, quaternion and colour types that the whole code base speaks.
// World space is left-handed with y up; the quaternion algebra is the usual one, so a
// positive turn about z takes +x towards +y.
#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <cstdint>

namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline const Quat QuatIdentity{1.0f, 0.0f, 0.0f, 0.0f};

// An 8-bit RGBA colour as game code writes it; the renderer divides by 255.
struct Color32 {
    uint8_t r = 255, g = 255, b = 255, a = 255;
    bool operator==(const Color32&) const = default;
};

inline constexpr Color32 White{255, 255, 255, 255};

} // namespace engine
