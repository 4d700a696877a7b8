// BallMotion: one ball's fixed step: exact arc, substeps near solids, contact response.
#include "engine/physics/internal/BallMotion.h"

#include "engine/math/Arc.h"
#include "engine/physics/internal/ShapeTests.h"

#include <algorithm>
#include <cmath>

namespace engine::BallMotion {

namespace {

// Below this normal speed a contact does not bounce: otherwise a resting ball would hop
// by the speed gravity gives it in every step and never settle.
float RestingSpeed(const Vec3& gravity, float dt) { return std::max(0.5f, 3.0f * glm::length(gravity) * dt); }

Vec3 Respond(const Ball& ball, const Vec3& velocity, const Vec3& normal, float restingSpeed) {
    const float approach = glm::dot(velocity, normal);
    if (approach >= 0.0f) return velocity; // already leaving: only the push-out applies
    const Vec3 tangent = velocity - approach * normal;
    const float bounce = -approach > restingSpeed ? ball.Restitution : 0.0f;
    const float impulse = -approach * (1.0f + bounce);
    const float tangentSpeed = glm::length(tangent);
    const float braked = std::max(0.0f, tangentSpeed - ball.Friction * impulse);
    const Vec3 newTangent = tangentSpeed > 1e-9f ? tangent * (braked / tangentSpeed) : Vec3(0.0f);
    return newTangent - approach * bounce * normal;
}

} // namespace

float MaxSubstepTravel(float radius) { return std::max(0.1f, radius); }

float TravelBound(const Vec3& velocity, const Vec3& gravity, float dt) {
    return glm::length(velocity) * dt + 0.5f * glm::length(gravity) * dt * dt;
}

void Advance(Ball& ball, const Vec3& gravity, float dt, std::span<const WorldShape* const> solids, Path& path) {
    path.Points[0] = ball.Center;
    int substeps = 1;
    if (!solids.empty()) {
        const float travel = TravelBound(ball.Velocity, gravity, dt);
        substeps = std::clamp(int(std::ceil(travel / MaxSubstepTravel(ball.Radius))), 1, MaxSubsteps);
    }
    const float restingSpeed = RestingSpeed(gravity, dt);
    // Each substep is measured from the last contact (or the step's start) on the exact
    // arc, so a step without contact ends where c + v*dt + g*dt*dt/2 puts it.
    Vec3 origin = ball.Center;
    Vec3 launch = ball.Velocity;
    float originTime = 0.0f;
    Vec3 centre = origin;
    Vec3 velocity = launch;
    for (int k = 1; k <= substeps; ++k) {
        const float t = k == substeps ? dt : dt * float(k) / float(substeps);
        const float tau = t - originTime;
        centre = Arc::PointAt(origin, launch, gravity, tau);
        velocity = Arc::VelocityAt(launch, gravity, tau);
        bool touched = false;
        for (const WorldShape* solid : solids) {
            ShapeTests::Contact contact;
            if (!ShapeTests::SphereContact(*solid, centre, ball.Radius, contact)) continue;
            centre += contact.Normal * contact.Depth;
            velocity = Respond(ball, velocity, contact.Normal, restingSpeed);
            touched = true;
        }
        if (touched) {
            origin = centre;
            launch = velocity;
            originTime = t;
        }
        path.Points[size_t(k)] = centre;
    }
    path.Count = substeps + 1;
    ball.Center = centre;
    ball.Velocity = velocity;
}

} // namespace engine::BallMotion
