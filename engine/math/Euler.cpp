#include "engine/math/Euler.h"
#include "engine/math/PortableMath.h"

#include <algorithm>
#include <cmath>

namespace engine::Euler {

namespace {
// glm::angleAxis with the portable sine and cosine, so a rotation is the same on every target.
Quat AngleAxis(float radians, const Vec3& axis) {
    float s = 0.0f, c = 1.0f;
    engine::SinCos(radians * 0.5f, s, c);
    return Quat(c, axis * s);
}
} // namespace

Quat ToQuat(const Vec3& degrees) {
    const Vec3 r = glm::radians(degrees);
    // qy * qx * qz, leaving out the turns of zero (most rotations have one or two): a
    // product with the identity gives its other factor's values, so the result is the
    // same, for a third of the work or less.
    Quat q(1.0f, 0.0f, 0.0f, 0.0f);
    bool any = false;
    auto turn = [&](float radians, const Vec3& axis) {
        if (radians == 0.0f) return;
        const Quat factor = AngleAxis(radians, axis);
        q = any ? q * factor : factor;
        any = true;
    };
    turn(r.y, Vec3(0, 1, 0));
    turn(r.x, Vec3(1, 0, 0));
    turn(r.z, Vec3(0, 0, 1));
    return glm::normalize(q);
}

float Wrap360(float degrees) {
    float w = std::fmod(degrees, 360.0f);
    if (w < 0.0f) w += 360.0f;
    if (w >= 360.0f) w -= 360.0f; // fmod of a tiny negative can round up to 360
    if (w == 0.0f) w = 0.0f;      // -0 reads as 0
    return w;
}

Vec3 FromQuat(const Quat& rotation) {
    const glm::mat3 m = glm::mat3_cast(glm::normalize(rotation));
    // glm is column-major: m[col][row]. With R = Ry * Rx * Rz, row 1 col 2 is -sin(x).
    auto at = [&](int row, int col) { return m[col][row]; };
    const float sx = std::clamp(-at(1, 2), -1.0f, 1.0f);
    float x = engine::Asin(sx);
    float y = 0.0f;
    float z = 0.0f;
    if (std::abs(sx) < 0.9999999f) {
        y = engine::Atan2(at(0, 2), at(2, 2));
        z = engine::Atan2(at(1, 0), at(1, 1));
    } else {
        // Gimbal lock: only y +/- z is defined; put it all in y.
        y = engine::Atan2(-at(2, 0), at(0, 0));
    }
    return {Wrap360(glm::degrees(x)), Wrap360(glm::degrees(y)), Wrap360(glm::degrees(z))};
}

} // namespace engine::Euler
