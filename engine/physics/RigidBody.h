// RigidBody: makes its object a dynamic ball. It needs a SphereCollider on the same
// object (a solid one bounces off static solids; a trigger one passes through them); a
// body without one does nothing. The world moves the object's transform each fixed step
// and keeps `Velocity` current; game code may set either at any time.
// A body never touches another body, and turns never: only its position moves.
// A disabled body (Enabled false) or one on an inactive object stands still and reports
// no triggers; a body whose collider is disabled flies on through everything.
#pragma once

#include "engine/core/Component.h"
#include "engine/physics/PhysicsLink.h"
#include "engine/math/MathTypes.h"

namespace engine {

class SphereCollider;

class RigidBody : public ComponentBase<RigidBody> {
public:
    RigidBody() = default;
    RigidBody(const RigidBody&) = default;
    ~RigidBody() override;

    Vec3 Velocity{0.0f};
    bool UseGravity = true;
    float Restitution = 0.35f; // share of the normal speed kept when bouncing off a solid
    float Friction = 0.4f;     // Coulomb coefficient of the tangential braking on contact

    // The sphere this body moves, or null (none on the object, or not in a live scene).
    SphereCollider* BodyCollider() const;

    void Attached() override;
    void Detached() override;

private:
    friend class PhysicsWorld;
    PhysicsLink link;
};

} // namespace engine
