// BoxCollider: a box of `Size` around the collider's centre, turned by the object's world
// rotation and sized by its lossy scale (a scaled parent under a rotated child gives an
// approximate box, never a sheared one). Static only: bodies are spheres.
#pragma once

#include "engine/physics/Collider.h"

namespace engine {

class BoxCollider : public ComponentBase<BoxCollider, Collider> {
public:
    Vec3 Size{1.0f};

    Vec3 WorldHalfExtents() const;
    WorldShape ComputeWorldShape() const override;

protected:
    Vec3 ShapeSize() const override { return Size; }
};

} // namespace engine
