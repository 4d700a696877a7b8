// Transform: an object's place in the scene: local position, rotation (unit quaternion)
// and scale relative to its parent, and the world values derived from them.
// AnchorShift is added to the local position before the parent's matrix applies; the UI
// layout uses it to place a rectangle relative to its anchors (zero for 3D objects).
//
// The local values are written through setters so that every change leaves a mark:
// each transform carries a stamp (ChangeStamp) that changes whenever one of its local
// values or its parent changes, so a cache of world poses (the physics world's static
// colliders) can tell at once that nothing moved since it last looked, and otherwise
// which transforms did. A write of the value already held (bit for bit) changes nothing
// and leaves no mark.
//
// The UI layout keeps its own marks here (UiLayout.h): a transform is placed again when
// its own inputs changed since it was last placed (its local values or parent, its
// rectangle's values, its canvas; a new transform has never been placed) or when
// something below it did, marked on every ancestor of a marked transform. Once placed,
// a transform marks itself on every change. AnchorShift is the layout's own output:
// writing it takes a new stamp but marks nothing for the layout.
#pragma once

#include "engine/core/ChangeStamp.h"
#include "engine/math/MathTypes.h"

#include <cstdint>

namespace engine {

class SceneObject;

class Transform {
public:
    explicit Transform(SceneObject* owner) : owner(owner), stamp(ChangeStamp::Next()) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    const Vec3& LocalPosition() const { return localPosition; }
    const Quat& LocalRotation() const { return localRotation; }
    const Vec3& LocalScale() const { return localScale; }
    const Vec3& AnchorShift() const { return anchorShift; }
    void SetLocalPosition(const Vec3& position);
    void SetLocalRotation(const Quat& rotation);
    void SetLocalScale(const Vec3& scale);
    void SetAnchorShift(const Vec3& shift);

    // Changes whenever a local value or the parent of this transform changes; unique
    // among all transforms, so a stamp seen before means the same transform, unchanged.
    uint64_t Stamp() const { return stamp; }

    // Marks this transform for the UI layout, every ancestor as having something marked
    // below it, and the scene's layout as changed (Scene::MarkLayoutChanged).
    void MarkForLayout();
    // Whether the layout must visit this transform: it, or something below it, is marked.
    bool MarkedForLayout() const { return placeSelf || placeBelow; }
    // Clears both marks; returns whether this transform's own inputs had changed.
    bool TakeLayoutMarks() {
        const bool self = placeSelf;
        placeSelf = placeBelow = false;
        return self;
    }
    // Called by the layout on each transform it places: from then on, every change of
    // this transform marks it.
    void WatchForLayout() { watchedByLayout = true; }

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

    Vec3 TransformPoint(const Vec3& local) const;

    // Turns by Euler angles about the world axes (applied after the current rotation).
    void RotateWorld(const Vec3& degrees);

private:
    friend class SceneObject;
    // Also called when the parent changes.
    void MarkChanged();

    SceneObject* owner;
    Vec3 localPosition{0.0f};
    Quat localRotation = QuatIdentity;
    Vec3 localScale{1.0f};
    Vec3 anchorShift{0.0f};
    uint64_t stamp;
    bool watchedByLayout = false;
    bool placeSelf = true;
    bool placeBelow = false;
};

} // namespace engine
