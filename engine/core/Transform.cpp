/*
 * Stores an object's local pose and works out world values on demand by recursing up the parents,
 * with nothing cached. World setters convert their value into the parent's space and go through
 * the local setters, so each real change takes a new stamp there. Layout marks travel the other
 * way, from a changed transform up its ancestors and on to the scene.
 */
#include "engine/core/Transform.h"

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Euler.h"

#include <glm/gtc/matrix_transform.hpp>

#include <cstring>

namespace engine {

namespace {
// Bitwise, so that writing back a NaN read from the same field is no change.
template <class T>
bool SameBits(const T& a, const T& b) {
    // 0.0 and -0.0 differ in their bits, so replacing one with the other counts as a change.
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}
} // namespace

void Transform::SetLocalPosition(const Vec3& position) {
    if (SameBits(position, localPosition)) return;
    localPosition = position;
    MarkChanged();
}

void Transform::SetLocalRotation(const Quat& rotation) {
    if (SameBits(rotation, localRotation)) return;
    localRotation = rotation;
    MarkChanged();
}

void Transform::SetLocalScale(const Vec3& scale) {
    if (SameBits(scale, localScale)) return;
    localScale = scale;
    MarkChanged();
}

void Transform::SetAnchorShift(const Vec3& shift) {
    if (SameBits(shift, anchorShift)) return;
    anchorShift = shift;
    // Takes the stamp directly instead of calling MarkChanged, which could mark the transform for
    // layout again because of the layout's own result.
    stamp = ChangeStamp::Next();
}

void Transform::MarkChanged() {
    stamp = ChangeStamp::Next();
    if (watchedByLayout) MarkForLayout();
}

void Transform::MarkForLayout() {
    placeSelf = true;
    if (!owner) return;
    // An ancestor already marked has had its own ancestors marked with it.
    for (SceneObject* o = owner->Parent(); o && !o->transform.placeBelow; o = o->Parent()) o->transform.placeBelow = true;
    if (Scene* scene = owner->OwnerScene()) scene->MarkLayoutChanged();
}

SceneObject* Transform::Parent() const { return owner ? owner->Parent() : nullptr; }

Mat4 Transform::LocalMatrix() const {
    // The matrix is translation * rotation * scale, so a point is scaled first, then turned, then
    // moved.
    Mat4 m = glm::translate(Mat4(1.0f), localPosition + anchorShift);
    m = m * glm::mat4_cast(localRotation);
    return glm::scale(m, localScale);
}

Mat4 Transform::WorldMatrix() const {
    const SceneObject* parent = Parent();
    return parent ? parent->transform.WorldMatrix() * LocalMatrix() : LocalMatrix();
}

Vec3 Transform::WorldPosition() const {
    const SceneObject* parent = Parent();
    if (!parent) return localPosition + anchorShift;
    // The object's own rotation and scale do not move its origin, so only the parent's matrix is
    // applied.
    return Vec3(parent->transform.WorldMatrix() * Vec4(localPosition + anchorShift, 1.0f));
}

void Transform::SetWorldPosition(const Vec3& position) {
    const SceneObject* parent = Parent();
    if (!parent) {
        SetLocalPosition(position - anchorShift);
        return;
    }
    // Undoes the parent's matrix, which must be invertible. With a parent at x = 10 scaled by 2, a
    // world x of 14 becomes (14 - 10) / 2 = 2 before the anchor shift is taken off.
    const Mat4 inverse = glm::inverse(parent->transform.WorldMatrix());
    SetLocalPosition(Vec3(inverse * Vec4(position, 1.0f)) - anchorShift);
}

Quat Transform::WorldRotation() const {
    const SceneObject* parent = Parent();
    return parent ? glm::normalize(parent->transform.WorldRotation() * localRotation) : localRotation;
}

void Transform::SetWorldRotation(const Quat& rotation) {
    const SceneObject* parent = Parent();
    // Solves parent * local = rotation for the local part; normalizing keeps rounding errors from
    // building up.
    SetLocalRotation(parent ? glm::normalize(glm::inverse(parent->transform.WorldRotation()) * rotation)
                            : glm::normalize(rotation));
}

Vec3 Transform::LossyScale() const {
    const SceneObject* parent = Parent();
    // Multiplies axis by axis and ignores rotation, so for a child turned against a non-uniformly
    // scaled parent the result is only approximate.
    return parent ? parent->transform.LossyScale() * localScale : localScale;
}

Vec3 Transform::LocalEulerAngles() const { return Euler::FromQuat(localRotation); }
void Transform::SetLocalEulerAngles(const Vec3& degrees) { SetLocalRotation(Euler::ToQuat(degrees)); }
Vec3 Transform::WorldEulerAngles() const { return Euler::FromQuat(WorldRotation()); }
void Transform::SetWorldEulerAngles(const Vec3& degrees) { SetWorldRotation(Euler::ToQuat(degrees)); }

Vec3 Transform::Up() const { return WorldRotation() * Vec3(0, 1, 0); }
Vec3 Transform::Right() const { return WorldRotation() * Vec3(1, 0, 0); }

Vec3 Transform::TransformPoint(const Vec3& local) const { return Vec3(WorldMatrix() * Vec4(local, 1.0f)); }

// The new turn stands on the left of the product, which makes it act about the world axes; on the
// right it would act about the object's own.
void Transform::RotateWorld(const Vec3& degrees) { SetWorldRotation(Euler::ToQuat(degrees) * WorldRotation()); }

} // namespace engine
