// Physics: the fixed-step accumulator and the door to the current scene's world.
#include "engine/physics/Physics.h"

#include "engine/core/BoundState.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/internal/PhysicsState.h"
#include "engine/physics/internal/PhysicsWorld.h"

#include <algorithm>

namespace engine {

namespace {
// Frames of 1/60 s summed in floating point land a hair short of a fixed step of 1/60 s;
// without this slack some frames would run no step and the next one two.
constexpr double StepSlack = 1e-6;
} // namespace

const Vec3& Physics::Gravity() { return BoundState<PhysicsState>::Get().Gravity; }
void Physics::SetGravity(const Vec3& gravity) { BoundState<PhysicsState>::Get().Gravity = gravity; }

bool Physics::CheckSphere(const Vec3& centre, float radius, uint32_t layerMask) {
    PhysicsWorld* world = PhysicsWorld::Find(SceneManager::Active());
    return world && world->CheckSphere(centre, std::max(radius, 0.0f), layerMask);
}

int Physics::FirstSphereHit(std::span<const Vec3> centres, float radius, uint32_t layerMask) {
    PhysicsWorld* world = PhysicsWorld::Find(SceneManager::Active());
    return world ? world->FirstSphereHit(centres, std::max(radius, 0.0f), layerMask) : -1;
}

void Physics::Step(float frameDelta) {
    PhysicsState& physics = BoundState<PhysicsState>::Get();
    const double fixed = FixedDeltaTime;
    if (!(frameDelta > 0.0f)) return;
    double& accumulator = physics.Accumulator;
    accumulator += frameDelta;
    int steps = 0;
    while (accumulator + StepSlack >= fixed && steps < MaxStepsPerFrame) {
        // Looked up each time: a callback may have loaded another scene.
        if (PhysicsWorld* world = PhysicsWorld::Find(SceneManager::Active())) {
            world->Step(FixedDeltaTime, physics.Gravity);
            PhysicsWorld::ReleaseIfEmpty(world);
        }
        accumulator -= fixed;
        ++steps;
    }
    if (accumulator + StepSlack >= fixed) accumulator = 0.0;
}

void Physics::ClearAccumulator() { BoundState<PhysicsState>::Get().Accumulator = 0.0; }

} // namespace engine
