// Collider: the shape of an object for physics, a sphere or a box (SphereCollider,
// BoxCollider), centred at `Center` in the object's local space and on the object's
// Layer. A collider on an object with a RigidBody moves with that body; every other
// collider is static: it stays where its transform puts it, which game code may change
// at any time (the world sees the new pose at the next step or query). The shape's
// values are edited through setters, which record the change in the scene's change
// record (SceneChanges) as transform writes do.
// A trigger (IsTrigger) blocks nothing; it reports bodies entering and leaving it to the
// components of its own object (TriggerEnter/TriggerLeave, see PhysicsWorld.h).
// A collider registers with its scene's physics world when it enters a live scene
// (Attached) and leaves it when removed (Detached); templates never register.
// A disabled collider (Enabled false) is ignored, like one on an inactive object.
#pragma once

#include "engine/core/Component.h"
#include "engine/physics/Aabb.h"
#include "engine/physics/PhysicsLink.h"

namespace engine {

class RigidBody;
struct WorldShape;

class Collider : public ComponentKind<Collider> {
public:
    Collider() = default;
    Collider(const Collider&) = default;
    ~Collider() override;

    bool IsTrigger = false;

    // The centre in the object's local space.
    const Vec3& Center() const { return center; }
    void SetCenter(const Vec3& localCenter);

    // The centre in world space.
    Vec3 WorldCenter() const;
    // The shape in world space, as the narrow phase tests it (its type is the physics
    // world's own: engine/physics/internal/WorldShape.h).
    virtual WorldShape ComputeWorldShape() const = 0;
    // The world box that holds the shape.
    Aabb WorldBounds() const;
    // The body this collider moves with, or null for a static collider (or one not in a
    // live scene).
    RigidBody* AttachedBody() const;

    void Attached() override;
    void Detached() override;

protected:
    // Called by the shapes' setters: the world sees the edit at its next step or query.
    void MarkShapeChanged();

private:
    friend class PhysicsWorld;
    PhysicsLink link;
    Vec3 center{0.0f};
};

} // namespace engine
