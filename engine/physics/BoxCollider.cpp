// BoxCollider: the box's world pose from its object's transform.
#include "engine/physics/BoxCollider.h"

#include "engine/core/SceneObject.h"
#include "engine/physics/internal/WorldShape.h"

namespace engine {

// Stores the local size and derives the world box afresh on each call; recording the change makes
// the physics world refresh its kept copy.
void BoxCollider::SetSize(const Vec3& localSize) {
    size = localSize;
    MarkShapeChanged();
}

// The absolute value keeps mirrored scales positive: size 2 at scale -3 gives 3.
Vec3 BoxCollider::WorldHalfExtents() const { return 0.5f * glm::abs(size * Object().transform.LossyScale()); }

WorldShape BoxCollider::ComputeWorldShape() const {
    WorldShape shape;
    shape.Type = WorldShape::Kind::Box;
    shape.Center = WorldCenter();
    shape.Axes = glm::mat3_cast(Object().transform.WorldRotation());
    shape.HalfExtents = WorldHalfExtents();
    return shape;
}

} // namespace engine
