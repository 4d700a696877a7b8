// Transform: an object's place in the scene: local position, rotation (unit quaternion)
// and scale relative to its parent, and the world values derived from them.
// AnchorShift is added to the local position before the parent's matrix applies; the UI
// layout uses it to place a rectangle relative to its anchors (zero for 3D objects).
//
// The local values are written through setters so that every change is recorded in the
// scene's change record (SceneChanges: a Pose, or an Anchor for AnchorShift) and takes
// a new stamp (ChangeStamp) for the kept world values below. A write of the value
// already held (bit for bit) changes nothing and records nothing.
//
// The UI layout keeps its marks here (UiLayout.h), set from the change record when it
// reads it: a transform is placed again when its own inputs changed since it was last
// placed (its local values or parent, its rectangle's values, its canvas; a new
// transform has never been placed) or when something below it did, marked on every
// ancestor of a marked transform. AnchorShift is the layout's own output: the layout
// does not read its writes.
//
// The world matrix, its inverse and the world rotation are kept between calls. Each kept
// value records the stamp of this transform and the version of the parent's kept value
// it was made from, and takes a new version (unique among all transforms) whenever it is
// made anew; a call walks up the chain comparing these and recomputes only the levels
// whose inputs changed. The kept values are the very results a recomputation would give,
// bit for bit: the same operations on the same inputs.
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

    // Marks this transform for the UI layout and every ancestor as having something
    // marked below it.
    void MarkForLayout();
    // Whether the layout must visit this transform: it, or something below it, is marked.
    bool MarkedForLayout() const { return placeSelf || placeBelow; }
    // Whether this transform's own inputs changed since the layout last placed it.
    bool MarkedSelfForLayout() const { return placeSelf; }
    // Clears both marks; returns whether this transform's own inputs had changed.
    bool TakeLayoutMarks() {
        const bool self = placeSelf;
        placeSelf = placeBelow = false;
        return self;
    }
    // Called by the layout on each transform it places: from then on, every change of
    // this transform's pose marks it (a pose of one never placed is no layout's input).
    void WatchForLayout() { watchedByLayout = true; }

    SceneObject* Owner() const { return owner; }
    SceneObject* Parent() const;

    Mat4 LocalMatrix() const;
    Mat4 WorldMatrix() const;

    Vec3 WorldPosition() const;
    void SetWorldPosition(const Vec3& position);
    // The same move made by the physics step for a body it moves itself. Of the scene's
    // change record, only physics reads poses, and only those of its statics and their
    // ancestors, so a childless body that the layout does not place moves without an
    // entry (hundreds of balls a step would otherwise each add one).
    void SetWorldPositionOfBody(const Vec3& position);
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

    // A value derived from this transform and its parent's value of the same kind.
    template <class T>
    struct Kept {
        T Value{};
        uint64_t OwnStamp = 0;      // this transform's stamp when made (0: never made)
        uint64_t ParentVersion = 0; // the parent's Version it was made from
        uint64_t Version = 0;       // new each time it is made
        bool Holds(uint64_t stamp, uint64_t parentVersion) const {
            return OwnStamp == stamp && ParentVersion == parentVersion;
        }
        void Made(uint64_t stamp, uint64_t parentVersion) {
            OwnStamp = stamp;
            ParentVersion = parentVersion;
            Version = ++versions;
        }
    };
    static inline uint64_t versions = 0;
    const Transform* ParentTransform() const;
    const Kept<Mat4>& KeptWorldMatrix() const;
    const Mat4& KeptInverseWorldMatrix() const;
    const Kept<Quat>& KeptWorldRotation() const;

    SceneObject* owner;
    Vec3 localPosition{0.0f};
    Quat localRotation = QuatIdentity;
    Vec3 localScale{1.0f};
    Vec3 anchorShift{0.0f};
    uint64_t stamp;
    bool watchedByLayout = false;
    bool placeSelf = true;
    bool placeBelow = false;
    mutable Kept<Mat4> world;
    mutable Mat4 inverseWorld{1.0f};
    mutable uint64_t inverseOfVersion = 0; // the world matrix version inverseWorld inverts
    mutable Kept<Quat> worldRotation;
};

} // namespace engine
