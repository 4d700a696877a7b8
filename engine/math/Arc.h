// Arc: where a point launched from `start` at `velocity` is after `t` seconds under a
// constant `gravity`, and how fast it goes then.
// This is the one evaluation of a ball's free flight: the physics step, the trajectory
// preview and the autoplayer's aim all call it, so for the same start, launch and
// gravity the preview draws, to the bit, the points a ball passes. Each component is
// start + velocity*t + t*(t*(gravity*0.5)), summed in that order in single precision;
// a caller that means to ignore part of gravity passes it as zero.
// Does not: integrate drag, contacts or a changing gravity (physics restarts the arc from
// each contact).
#pragma once

#include "engine/math/MathTypes.h"

namespace engine::Arc {

inline Vec3 PointAt(const Vec3& start, const Vec3& velocity, const Vec3& gravity, float t) {
    return start + velocity * t + t * (t * (gravity * 0.5f));
}

inline Vec3 VelocityAt(const Vec3& velocity, const Vec3& gravity, float t) { return velocity + gravity * t; }

} // namespace engine::Arc
