#include "engine/core/Transform.h"

#include "engine/core/SceneObject.h"
#include "engine/math/Euler.h"

#include <glm/gtc/matrix_transform.hpp>

namespace engine {

SceneObject* Transform::Parent() const { return owner ? owner->Parent() : nullptr; }

Mat4 Transform::LocalMatrix() const {
    Mat4 m = glm::translate(Mat4(1.0f), LocalPosition + AnchorShift);
    m = m * glm::mat4_cast(LocalRotation);
    return glm::scale(m, LocalScale);
}

Mat4 Transform::WorldMatrix() const {
    const SceneObject* parent = Parent();
    return parent ? parent->transform.WorldMatrix() * LocalMatrix() : LocalMatrix();
}

Vec3 Transform::WorldPosition() const {
    const SceneObject* parent = Parent();
    if (!parent) return LocalPosition + AnchorShift;
    return Vec3(parent->transform.WorldMatrix() * Vec4(LocalPosition + AnchorShift, 1.0f));
}

void Transform::SetWorldPosition(const Vec3& position) {
    const SceneObject* parent = Parent();
    if (!parent) {
        LocalPosition = position - AnchorShift;
        return;
    }
    const Mat4 inverse = glm::inverse(parent->transform.WorldMatrix());
    LocalPosition = Vec3(inverse * Vec4(position, 1.0f)) - AnchorShift;
}

Quat Transform::WorldRotation() const {
    const SceneObject* parent = Parent();
    return parent ? glm::normalize(parent->transform.WorldRotation() * LocalRotation) : LocalRotation;
}

void Transform::SetWorldRotation(const Quat& rotation) {
    const SceneObject* parent = Parent();
    LocalRotation = parent ? glm::normalize(glm::inverse(parent->transform.WorldRotation()) * rotation)
                           : glm::normalize(rotation);
}

Vec3 Transform::LossyScale() const {
    const SceneObject* parent = Parent();
    return parent ? parent->transform.LossyScale() * LocalScale : LocalScale;
}

Vec3 Transform::LocalEulerAngles() const { return Euler::FromQuat(LocalRotation); }
void Transform::SetLocalEulerAngles(const Vec3& degrees) { LocalRotation = Euler::ToQuat(degrees); }
Vec3 Transform::WorldEulerAngles() const { return Euler::FromQuat(WorldRotation()); }
void Transform::SetWorldEulerAngles(const Vec3& degrees) { SetWorldRotation(Euler::ToQuat(degrees)); }

Vec3 Transform::Up() const { return WorldRotation() * Vec3(0, 1, 0); }
Vec3 Transform::Right() const { return WorldRotation() * Vec3(1, 0, 0); }
Vec3 Transform::Forward() const { return WorldRotation() * Vec3(0, 0, 1); }

Vec3 Transform::TransformPoint(const Vec3& local) const { return Vec3(WorldMatrix() * Vec4(local, 1.0f)); }
Vec3 Transform::InverseTransformPoint(const Vec3& world) const {
    return Vec3(glm::inverse(WorldMatrix()) * Vec4(world, 1.0f));
}

void Transform::RotateWorld(const Vec3& degrees) { SetWorldRotation(Euler::ToQuat(degrees) * WorldRotation()); }
void Transform::RotateLocal(const Vec3& degrees) { LocalRotation = glm::normalize(LocalRotation * Euler::ToQuat(degrees)); }

} // namespace engine
