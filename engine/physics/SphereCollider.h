// SphereCollider: a sphere of `Radius` around the collider's centre. Its world radius is
// Radius times the largest absolute component of the object's lossy scale, so a
// squashed ball is still a sphere, never an ellipsoid. The only shape a RigidBody moves.
#pragma once

#include "engine/physics/Collider.h"

namespace engine {

class SphereCollider : public ComponentBase<SphereCollider, Collider> {
public:
    float Radius = 0.5f;

    float WorldRadius() const;
    WorldShape ComputeWorldShape() const override;

protected:
    Vec3 ShapeSize() const override { return Vec3(Radius); }
};

} // namespace engine
