// Transform: an object's place in the scene: local position, rotation (unit quaternion)
// and scale relative to its parent, and the world values derived from them.
// AnchorShift is added to the local position before the parent's matrix applies; the UI
// layout uses it to place a rectangle relative to its anchors (zero for 3D objects).
#pragma once

#include "engine/math/MathTypes.h"

namespace engine {

class SceneObject;

class Transform {
public:
    explicit Transform(SceneObject* owner) : owner(owner) {}

    Vec3 LocalPosition{0.0f};
    Quat LocalRotation = QuatIdentity;
    Vec3 LocalScale{1.0f};
    Vec3 AnchorShift{0.0f};

    SceneObject* Owner() const { return owner; }
    SceneObject* Parent() const;

    Mat4 LocalMatrix() const;
    Mat4 WorldMatrix() const;

    Vec3 WorldPosition() const;
    void SetWorldPosition(const Vec3& position);
    Quat WorldRotation() const;
    void SetWorldRotation(const Quat& rotation);
    Vec3 LossyScale() const;

    // Euler angles in degrees (see engine/math/Euler.h for the branch picked).
    Vec3 LocalEulerAngles() const;
    void SetLocalEulerAngles(const Vec3& degrees);
    Vec3 WorldEulerAngles() const;
    void SetWorldEulerAngles(const Vec3& degrees);

    // World directions of the local axes.
    Vec3 Up() const;
    Vec3 Right() const;
    Vec3 Forward() const;

    Vec3 TransformPoint(const Vec3& local) const;
    Vec3 InverseTransformPoint(const Vec3& world) const;

    // Turns by Euler angles about the world axes (applied after the current rotation).
    void RotateWorld(const Vec3& degrees);
    // Turns by Euler angles about the object's own axes.
    void RotateLocal(const Vec3& degrees);

private:
    friend class SceneObject;
    SceneObject* owner;
};

} // namespace engine
