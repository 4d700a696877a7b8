// Scene: owns its root objects and keeps every live component in creation order, which
// is the order of Start, Update and routine resumption. So that a frame visits only the
// components with something to do, it also keeps, each in creation order, those not
// started yet, those whose class has an Update, and those running routines; a Start
// pass looks again at a component it left waiting only once that could have changed
// (its object's activity, its Enabled flag), and otherwise only at new ones. Removal
// takes effect at the end of the frame (CollectRemoved). Scenes are built by code (see
// SceneManager).
#pragma once

#include "engine/core/SceneChanges.h"
#include "engine/core/SceneObject.h"
#include "engine/core/ScenePart.h"
#include "engine/math/MathTypes.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

class Scene {
public:
    explicit Scene(std::string name);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& Name() const { return name; }

    // A new empty object at the root, or under `parent`.
    SceneObject& CreateObject(const std::string& objectName, SceneObject* parent = nullptr);
    // A deep copy of `original` (an object of any scene or a template) at a world
    // position and rotation, optionally under a parent; Create runs on the copy.
    SceneObject& Spawn(const SceneObject& original, const Vec3& position, const Quat& rotation,
                       SceneObject* parent = nullptr);
    // A deep copy keeping the original's local values, under `parent` (or at the root).
    SceneObject& Spawn(const SceneObject& original, SceneObject* parent = nullptr);
    // Marks an object and its children for removal at the end of the frame.
    void Remove(SceneObject& object);

    const std::vector<std::unique_ptr<SceneObject>>& Roots() const { return roots; }
    SceneObject* FindRoot(const std::string& objectName) const;
    // "Root/Child/Grandchild".
    SceneObject* FindPath(const std::string& path) const;
    // The objects with that tag, not removed, in the order of a walk from the roots
    // (each object before its children). Kept between calls until an object with that tag
    // (or one above such an object) comes, goes, moves in the tree, or an object takes or
    // leaves that tag: read from the change record.
    std::vector<SceneObject*> FindObjectsWithTag(const std::string& tag) const;
    void ForEachObject(const std::function<void(SceneObject&)>& visit) const;
    const std::vector<Component*>& Components() const { return components; }

    // The record of what changed in this scene (SceneChanges.h), for the parts and caches
    // that derive results from its objects.
    SceneChanges& Changes() { return changes; }

    // The scene's part of class T (ScenePart.h), or null. T names itself by PartKey<T>.
    template <class T>
    T* FindPart() const {
        for (const HeldPart& p : parts)
            if (p.Key == PartKey<T>()) return static_cast<T*>(p.Part.get());
        return nullptr;
    }
    template <class T>
    T& AddPart(std::unique_ptr<T> part) {
        T& ref = *part;
        parts.push_back({PartKey<T>(), std::move(part)});
        return ref;
    }
    void DropPart(const ScenePart& part);
    // Each part's CheckKept; run at the end of every frame where SINKSHOT_ASSERT is on.
    void CheckKeptResults();

    // Frame phases, called by the engine in this order.
    void RunStarts();
    void RunUpdates();
    void ResumeRoutines(int64_t frame, float deltaTime);
    // The end of the frame: the objects marked for removal go, and the change entries
    // that every reader has read are dropped.
    void CollectRemoved();

    // While building, Create is held back until FinishBuilding, so that a component
    // can find parts that the builder adds after it.
    void BeginBuilding() { building = true; }
    void FinishBuilding();

private:
    // One address per part class, with no run-time type information (the browser build
    // has none).
    template <class T>
    static const void* PartKey() {
        static const char key = 0;
        return &key;
    }
    struct HeldPart {
        const void* Key;
        std::unique_ptr<ScenePart> Part;
    };
    // Forgets the change entries of a subtree that leaves the scene or goes.
    void ForgetChangesIn(const SceneObject& subtree);
    // Takes the objects marked for removal out of the tree and lets them go.
    void SweepRemoved();

    friend class SceneObject;
    friend class Component;
    // Takes a live component onto the lists, at the end of the creation order.
    void Enlist(Component& component);
    // A component that starts running routines: resumed from the next pass on.
    void ListRoutineHolder(Component& component);
    // A copy of `original` under `parent` (or at the root), not yet adopted: Spawn sets
    // its pose before Create runs.
    SceneObject& PlaceCopy(const SceneObject& original, SceneObject* parent);
    void Adopt(SceneObject& object);
    void AdoptComponent(Component& component);
    void AdoptTree(SceneObject& object, std::vector<Component*>& created);
    std::unique_ptr<SceneObject> DetachRoot(SceneObject& object);
    void AttachRoot(std::unique_ptr<SceneObject> object);
    // Takes a subtree that moves out of this scene off its lists, its components Detached.
    void Release(SceneObject& object);
    void MarkRemoved(SceneObject& object);
    // The tag index: FindObjectsWithTag's kept results, brought up to date by reading the
    // change record (from the first result kept on). A subtree that comes, goes or moves
    // forgets the results of its objects' tags (the others' stay true: the walk's order
    // among their objects is unchanged), an object that takes a tag forgets its new and
    // old tag's.
    void SyncTags() const;
    void ForgetTagsIn(const SceneObject& subtree) const;
    std::vector<SceneObject*> CollectTaggedNow(const std::string& tag) const;
    void DetachTree(SceneObject& object);

    std::string name;
    // Before the roots and the parts: the parts (destroyed first) may still read it, and
    // the objects (gone in the destructor's body) sign out of the parts.
    mutable SceneChanges changes; // read by the const lookups that bring their results up to date
    std::vector<HeldPart> parts;
    std::vector<std::unique_ptr<SceneObject>> roots;
    std::vector<Component*> components;
    std::vector<Component*> unstarted;
    // RunStarts' records: the disabled ones among the components it has looked at, its
    // reader of the change record, and the newest creation order it has looked at (the
    // list is in creation order).
    std::vector<Component*> disabledUnstarted;
    int startReader;
    uint64_t settledOrder = 0;
    std::vector<Component*> updated;
    std::vector<Component*> routineHolders;
    std::vector<Component*> newRoutineHolders; // listed since the last pass, not yet in order
    uint64_t componentsTaken = 0;
    mutable std::unordered_map<std::string, std::vector<SceneObject*>> tagged;
    mutable int tagReader = -1; // the tag index's reader of the record, while it keeps results
    std::vector<Component*> pendingCreate;
    bool building = false;
    bool anyRemoved = false;
};

inline uint8_t SceneChanges::WhatSince(const SceneObject& object, uint64_t cursor) const {
    uint64_t serial = object.changeSerial;
    // Most objects asked about have no entry since the cursor: one compare for them
    // (NoEntry is the largest serial, and cursors never fall below the first entry).
    uint8_t what = 0;
    while (serial >= cursor && serial - base < entries.size()) {
        const ChangeEntry& entry = entries[size_t(serial - base)];
        if (entry.Object != &object) break;
        what |= entry.What;
        serial = entry.Previous;
    }
    return what;
}

inline void SceneObject::RecordChange(uint8_t what) {
    if (scene) scene->Changes().Record(*this, what, changeSerial);
}

} // namespace engine
