// Physics: the game's door to the physics of the current scene: gravity, the fixed step
// and the overlap query. Everything it does happens in PhysicsWorld (see its banner for
// what the simulation does and does not do).
// Step runs as many fixed steps of FixedDeltaTime as the frames' time has accumulated,
// at most MaxStepsPerFrame a frame; time beyond that is dropped, so a slow device slows
// the game down instead of spiralling. The engine calls it once a frame (hooked up with
// Engine::SetPhysicsStep), before Start and Update. The "current scene" is
// SceneManager::Active(); the values live in the EngineContext.
#pragma once

#include "engine/math/MathTypes.h"

#include <cstdint>
#include <span>

namespace engine {

class Physics {
public:
    static constexpr float FixedDeltaTime = 1.0f / 60.0f;
    static constexpr int MaxStepsPerFrame = 8;

    // Gravity, (0, -9.81, 0) until set.
    static const Vec3& Gravity();
    static void SetGravity(const Vec3& gravity);

    // Whether any collider (solid or trigger, static or body) of the current scene on a
    // layer in `layerMask` (bit 1 << Layer) overlaps the sphere. Colliders that are
    // disabled, removed or on inactive objects are not seen.
    static bool CheckSphere(const Vec3& centre, float radius, uint32_t layerMask);
    // The index of the first of `centres` whose sphere CheckSphere would find overlapping
    // something, or -1 for none: the same answers as asking CheckSphere for each centre in
    // turn, for a path of many points (a preview's arc) at a fraction of the cost.
    static int FirstSphereHit(std::span<const Vec3> centres, float radius, uint32_t layerMask);
    // Advances the current scene's physics by a frame of `frameDelta` seconds.
    static void Step(float frameDelta);
    // Forgets the time accumulated towards the next fixed step.
    static void ClearAccumulator();
};

} // namespace engine
