// Euler: conversions between Euler angles in degrees and unit quaternions.
// Angles apply about z, then x, then y (so q = qy * qx * qz). Reading back picks one
// branch: x in [-90, 90], then every angle wrapped into [0, 360) with -0 read as 0.
#pragma once

#include "engine/math/MathTypes.h"

namespace engine::Euler {

Quat ToQuat(const Vec3& degrees);
Vec3 FromQuat(const Quat& rotation);
// Wraps an angle in degrees into [0, 360), turning -0 into 0.
float Wrap360(float degrees);

} // namespace engine::Euler
