// Collider: registration with the scene's physics world, and world-space helpers.
#include "engine/physics/Collider.h"

#include "engine/core/Scene.h"
#include "engine/physics/internal/PhysicsWorld.h"
#include "engine/physics/internal/WorldShape.h"

namespace engine {

Collider::~Collider() {
    // Normally gone at Detached; this only keeps the world from a dangling pointer.
    if (link.World) PhysicsWorld::Unregister(*this);
}

void Collider::SetCenter(const Vec3& localCenter) {
    center = localCenter;
    MarkShapeChanged();
}

void Collider::MarkShapeChanged() {
    if (HasObject()) Object().RecordChange(SceneChange::Shape);
}

Vec3 Collider::WorldCenter() const {
    // Most colliders sit on their object's origin: skip the world matrix for them.
    const Transform& transform = Object().transform;
    return center == Vec3(0.0f) ? transform.WorldPosition() : transform.TransformPoint(center);
}

Aabb Collider::WorldBounds() const { return ComputeWorldShape().Bounds(); }

RigidBody* Collider::AttachedBody() const { return link.World ? link.World->BodyOf(*this) : nullptr; }

void Collider::Attached() { PhysicsWorld::Register(*this); }

void Collider::Detached() {
    if (link.World) PhysicsWorld::Unregister(*this);
}

} // namespace engine
