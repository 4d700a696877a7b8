// RigidBody: registration with the scene's physics world.
#include "engine/physics/RigidBody.h"

#include "engine/physics/internal/PhysicsWorld.h"

namespace engine {

RigidBody::~RigidBody() {
    // Normally gone at Detached; this only keeps the world from a dangling pointer.
    if (link.World) PhysicsWorld::Forget(*this);
}

SphereCollider* RigidBody::BodyCollider() const { return link.World ? link.World->ColliderOf(*this) : nullptr; }

void RigidBody::Attached() { PhysicsWorld::Register(*this); }

void RigidBody::Detached() {
    if (link.World) PhysicsWorld::Unregister(*this);
}

} // namespace engine
