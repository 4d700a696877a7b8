// SphereCollider: a sphere of `Radius` around the collider's centre. Its world radius is
// Radius times the largest absolute component of the object's lossy scale, so a
// squashed ball is still a sphere, never an ellipsoid. The only shape a RigidBody moves.
#pragma once

#include "engine/physics/Collider.h"

namespace engine {

class SphereCollider : public ComponentBase<SphereCollider, Collider> {
public:
    // The radius in the object's local space (scaled by its largest axis).
    float Radius() const { return radius; }
    void SetRadius(float localRadius);

    float WorldRadius() const;
    WorldShape ComputeWorldShape() const override;

private:
    float radius = 0.5f;
};

} // namespace engine
