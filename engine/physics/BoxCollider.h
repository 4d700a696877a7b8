// BoxCollider: a box of `Size` around the collider's centre, turned by the object's world
// rotation and sized by its lossy scale (a scaled parent under a rotated child gives an
// approximate box, never a sheared one). Static only: bodies are spheres.
#pragma once

#include "engine/physics/Collider.h"

namespace engine {

class BoxCollider : public ComponentBase<BoxCollider, Collider> {
public:
    // Edge lengths in the object's local space.
    const Vec3& Size() const { return size; }
    void SetSize(const Vec3& localSize);

    Vec3 WorldHalfExtents() const;
    WorldShape ComputeWorldShape() const override;

private:
    Vec3 size{1.0f};
};

} // namespace engine
