// PhysicsLink: a component's registration in its scene's physics world (the world, its
// slot there and the role it plays). Held by Collider and RigidBody where game code cannot
// reach it; only the physics world reads or writes its fields.
// Copying a component never copies its registration: a spawned copy registers afresh
// when it enters a scene, a template never does.
#pragma once

#include <cstdint>

namespace engine {

class PhysicsWorld;

struct PhysicsLink {
    enum class Role : uint8_t { None, Static, Body, Ignored };

    PhysicsLink() = default;
    PhysicsLink(const PhysicsLink&) {}
    // Components cannot be assigned, so only the world assigns links (to reset them).
    PhysicsLink& operator=(const PhysicsLink&) = default;

    PhysicsWorld* World = nullptr;
    uint32_t Slot = 0;
    Role Kind = Role::None;
};

} // namespace engine
