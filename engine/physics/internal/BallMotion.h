// BallMotion: moves one ball (a dynamic sphere) through one fixed step against the solid
// shapes near it.
// Free flight is exact for constant gravity: c += v*dt + g*dt*dt/2 and v += g*dt, so a
// ball follows the arc that a trajectory preview computes. Near solids the step is cut
// into substeps short enough that a ball cannot cross the middle of a box 0.3 thick in
// one of them (no tunnelling; with at most MaxSubsteps substeps of at least 0.1 this
// holds up to about 96 units/s at 1/60 s steps), each substep still on the exact arc; a
// contact pushes the
// ball out, bounces its normal speed with the restitution (slow contacts do not bounce,
// so a ball comes to rest) and brakes its tangential speed by Coulomb friction.
// Does not: rotate the ball (it slides; friction is what makes it settle), take the
// velocity of a moving solid into account, or resolve contacts with other balls.
#pragma once

#include "engine/physics/internal/WorldShape.h"

#include <array>
#include <span>

namespace engine::BallMotion {

inline constexpr int MaxSubsteps = 16;

struct Ball {
    Vec3 Center{0.0f};
    Vec3 Velocity{0.0f};
    float Radius = 0.5f;
    float Restitution = 0.35f;
    float Friction = 0.4f;
};

// The ball's centre at the start of the step (Points[0]) and after each substep.
struct Path {
    std::array<Vec3, MaxSubsteps + 1> Points{};
    int Count = 0;
};

// Longest distance a ball may travel in one substep: short of the middle of a box
// 0.3 thick plus the ball's radius.
float MaxSubstepTravel(float radius);
// An upper bound of the distance a ball travels in a step of `dt`.
float TravelBound(const Vec3& velocity, const Vec3& gravity, float dt);

// Advances `ball` by `dt` under `gravity`, touching `solids`, and records its path.
void Advance(Ball& ball, const Vec3& gravity, float dt, std::span<const WorldShape* const> solids, Path& path);

} // namespace engine::BallMotion
