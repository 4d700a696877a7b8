/*
 * Stores local values and derives world values from them on demand. A write that changes a value
 * gives the transform a new stamp and leaves the children alone. A later query of a kept world
 * value climbs to the root and, on the way back, recomputes each level whose stamp or parent
 * version no longer matches. World setters turn their input into the parent's space and store it
 * as a local value.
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
    // The shift is part of the local matrix, so the kept world values need a new stamp, but
    // MarkChanged would also record a Pose and, once watched, a Layout change.
    stamp = ChangeStamp::Next();
    if (owner) owner->RecordChange(SceneChange::Anchor);
}

void Transform::MarkChanged() {
    stamp = ChangeStamp::Next();
    if (!owner) return;
    // A pose is an input of the layout only once the layout places this transform. (Two
    // calls with constant kinds: each compiles to a compare or two on the usual path.)
    if (watchedByLayout)
        owner->RecordChange(SceneChange::Pose | SceneChange::Layout);
    else
        owner->RecordChange(SceneChange::Pose);
}

void Transform::MarkForLayout() {
    placeSelf = true;
    if (!owner) return;
    // An ancestor already marked has had its own ancestors marked with it.
    for (SceneObject* o = owner->Parent(); o && !o->transform.placeBelow; o = o->Parent()) o->transform.placeBelow = true;
}

SceneObject* Transform::Parent() const { return owner ? owner->Parent() : nullptr; }

Mat4 Transform::LocalMatrix() const {
    // Scale acts first, then rotation, then translation: with scale 2, a quarter turn about z and
    // position (5, 0, 0), the point (1, 0, 0) goes to (2, 0, 0), (0, 2, 0) and (5, 2, 0).
    Mat4 m = glm::translate(Mat4(1.0f), localPosition + anchorShift);
    m = m * glm::mat4_cast(localRotation);
    return glm::scale(m, localScale);
}

const Transform* Transform::ParentTransform() const {
    const SceneObject* parent = Parent();
    return parent ? &parent->transform : nullptr;
}

const Transform::Kept<Mat4>& Transform::KeptWorldMatrix() const {
    const Transform* parent = ParentTransform();
    if (!parent) {
        // Versions start at 1, so 0 can stand for no parent without matching a real one.
        if (!world.Holds(stamp, 0)) {
            world.Value = LocalMatrix();
            world.Made(stamp, 0);
        }
        return world;
    }
    const Kept<Mat4>& parentWorld = parent->KeptWorldMatrix();
    // If the parent was remade and went from version 4 to 9, this matrix still holds 4, so it is
    // remade and takes a new version, which makes the levels below it stale in turn.
    if (!world.Holds(stamp, parentWorld.Version)) {
        world.Value = parentWorld.Value * LocalMatrix();
        world.Made(stamp, parentWorld.Version);
    }
    return world;
}

const Mat4& Transform::KeptInverseWorldMatrix() const {
    const Kept<Mat4>& matrix = KeptWorldMatrix();
    // The version changes with this transform's values and with its ancestors', so one compare is
    // enough.
    if (inverseOfVersion != matrix.Version) {
        inverseWorld = glm::inverse(matrix.Value);
        inverseOfVersion = matrix.Version;
    }
    return inverseWorld;
}

const Transform::Kept<Quat>& Transform::KeptWorldRotation() const {
    const Transform* parent = ParentTransform();
    if (!parent) {
        if (!worldRotation.Holds(stamp, 0)) {
            worldRotation.Value = localRotation;
            worldRotation.Made(stamp, 0);
        }
        return worldRotation;
    }
    const Kept<Quat>& parentRotation = parent->KeptWorldRotation();
    if (!worldRotation.Holds(stamp, parentRotation.Version)) {
        worldRotation.Value = glm::normalize(parentRotation.Value * localRotation);
        worldRotation.Made(stamp, parentRotation.Version);
    }
    return worldRotation;
}

Mat4 Transform::WorldMatrix() const { return KeptWorldMatrix().Value; }

Vec3 Transform::WorldPosition() const {
    const Transform* parent = ParentTransform();
    if (!parent) return localPosition + anchorShift;
    return Vec3(parent->KeptWorldMatrix().Value * Vec4(localPosition + anchorShift, 1.0f));
}

void Transform::SetWorldPosition(const Vec3& position) {
    const Transform* parent = ParentTransform();
    if (!parent) {
        SetLocalPosition(position - anchorShift);
        return;
    }
    // The shift comes off last because reading adds it back: with an unturned, unscaled parent at
    // x = 10 and a shift of 1, world x 15 is stored as 4.
    SetLocalPosition(Vec3(parent->KeptInverseWorldMatrix() * Vec4(position, 1.0f)) - anchorShift);
}

void Transform::SetWorldPositionOfBody(const Vec3& position) {
    if (!owner || watchedByLayout || !owner->Children().empty()) {
        SetWorldPosition(position);
        return;
    }
    const Transform* parent = ParentTransform();
    const Vec3 local =
        parent ? Vec3(parent->KeptInverseWorldMatrix() * Vec4(position, 1.0f)) - anchorShift : position - anchorShift;
    if (SameBits(local, localPosition)) return;
    localPosition = local;
    // No change is recorded, but the kept world matrix still needs the new stamp to be remade.
    stamp = ChangeStamp::Next();
}

Quat Transform::WorldRotation() const { return KeptWorldRotation().Value; }

void Transform::SetWorldRotation(const Quat& rotation) {
    const Transform* parent = ParentTransform();
    // Undoes the parent's turn: 90 degrees in the world under a parent at 30, about the same axis,
    // is stored as 60.
    SetLocalRotation(parent ? glm::normalize(glm::inverse(parent->KeptWorldRotation().Value) * rotation)
                            : glm::normalize(rotation));
}

Vec3 Transform::LossyScale() const {
    const SceneObject* parent = Parent();
    // Multiplies per axis and ignores rotation, so under a turned parent with uneven scale it is
    // only an approximation.
    return parent ? parent->transform.LossyScale() * localScale : localScale;
}

Vec3 Transform::LocalEulerAngles() const { return Euler::FromQuat(localRotation); }
void Transform::SetLocalEulerAngles(const Vec3& degrees) { SetLocalRotation(Euler::ToQuat(degrees)); }
Vec3 Transform::WorldEulerAngles() const { return Euler::FromQuat(WorldRotation()); }
void Transform::SetWorldEulerAngles(const Vec3& degrees) { SetWorldRotation(Euler::ToQuat(degrees)); }

Vec3 Transform::Up() const { return WorldRotation() * Vec3(0, 1, 0); }
Vec3 Transform::Right() const { return WorldRotation() * Vec3(1, 0, 0); }

Vec3 Transform::TransformPoint(const Vec3& local) const { return Vec3(WorldMatrix() * Vec4(local, 1.0f)); }

// The new turn stands on the left and so acts about the world axes; on the right it would act
// about the object's own.
void Transform::RotateWorld(const Vec3& degrees) { SetWorldRotation(Euler::ToQuat(degrees) * WorldRotation()); }

} // namespace engine
