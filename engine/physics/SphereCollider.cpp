// SphereCollider: the sphere's world centre and radius from its object's transform.
#include "engine/physics/SphereCollider.h"

#include "engine/core/SceneObject.h"
#include "engine/physics/internal/WorldShape.h"

namespace engine {

// Keeps a local radius and computes the world sphere on demand; the setter works without an
// object, the world-space methods need one.
void SphereCollider::SetRadius(float localRadius) {
    radius = localRadius;
    MarkShapeChanged();
}

float SphereCollider::WorldRadius() const {
    // Mirrored axes count by magnitude: radius 0.5 under scale (1, -3, 2) gives 1.5.
    const Vec3 scale = glm::abs(Object().transform.LossyScale());
    return radius * std::max(scale.x, std::max(scale.y, scale.z));
}

WorldShape SphereCollider::ComputeWorldShape() const {
    WorldShape shape;
    shape.Type = WorldShape::Kind::Sphere;
    shape.Center = WorldCenter();
    shape.Radius = WorldRadius();
    return shape;
}

} // namespace engine
