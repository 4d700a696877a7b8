// SceneObject: a named node of the scene with a tag, a layer, an active flag, a
// Transform, its components and the children it owns.
// An object is either part of a live scene (OwnerScene() set) or a template kept outside
// it. Find looks among direct children only; FindPath walks "A/B/C".
//
// ActiveInHierarchy is kept between calls: one counter, shared by every object, changes
// whenever an object's active flag or its parent changes (ActivityStamp), and an object
// whose kept answer is as old as the counter answers at once. (A new object gets its
// parent before anything asks it, so its making changes no one's answer.) So the frame's passes ask
// it of hundreds of components for a compare each, while a frame that shows or hides a
// screen pays for one walk up from each object asked.
#pragma once

#include "engine/core/Assert.h"
#include "engine/core/Component.h"
#include "engine/core/ObjectHandle.h"
#include "engine/core/Transform.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {

class Scene;

class SceneObject {
public:
    explicit SceneObject(std::string name = "Object");
    ~SceneObject();
    SceneObject(const SceneObject&) = delete;
    SceneObject& operator=(const SceneObject&) = delete;

    std::string Name;
    int Layer = 0;
    Transform transform{this};

    const std::string& Tag() const { return tag; }
    // A live object's new tag is seen by its scene's next FindObjectsWithTag.
    void SetTag(std::string newTag);

    bool ActiveSelf() const { return activeSelf; }
    void SetActive(bool active);
    bool ActiveInHierarchy() const {
        if (activityCheckedAt == activityStamp) return activeInHierarchy;
        return CheckActivity();
    }
    // Changes whenever any object's active flag or parent changes: an answer of
    // ActiveInHierarchy found under the same stamp still holds.
    static uint64_t ActivityStamp() { return activityStamp; }

    SceneObject* Parent() const { return parent; }
    const std::vector<std::unique_ptr<SceneObject>>& Children() const { return children; }
    SceneObject* Find(const std::string& name) const;
    // The direct child of that name that the scene's builder must have made: a missing
    // one is a programmer error (SINKSHOT_ASSERT, naming this object and the child).
    SceneObject& RequireChild(const std::string& name) const;
    SceneObject* FindPath(const std::string& path) const;
    // Names from the root down to this object, joined by '/'.
    std::string Path() const;

    // Adds a new child object (created in this object's scene, if any).
    SceneObject& AddChild(const std::string& name);
    // Moves this object under `newParent` (null: to its scene's roots), keeping its
    // world position and rotation when `keepWorld` is set. The object joins the new
    // parent's scene: from a template into a live scene its components are attached and
    // created (as a spawned copy's are); from a live scene into a template they leave it.
    // Refused with a warning, changing nothing, when the object has no owner to take it
    // from (a template's root: no parent and no scene), when `newParent` is the object or
    // one of its descendants (a cycle), or when it would become a root of no scene.
    bool SetParent(SceneObject* newParent, bool keepWorld = true);

    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *component;
        AttachComponent(std::move(component));
        return ref;
    }

    template <class T>
    T* GetComponent() const {
        for (const auto& c : components)
            if (auto* t = ComponentCast<T>(c.get())) return t;
        return nullptr;
    }

    template <class T>
    T* GetComponentInParent() const {
        for (const SceneObject* o = this; o; o = o->parent)
            if (T* t = o->GetComponent<T>()) return t;
        return nullptr;
    }

    // The component that the scene's builder must have given this object; `typeName`
    // names it in the message of the failed SINKSHOT_ASSERT.
    template <class T>
    T& RequireComponent([[maybe_unused]] const char* typeName) const {
        T* found = GetComponent<T>();
        SINKSHOT_ASSERT(found, "\"" + Path() + "\" has no " + typeName + " component");
        return *found;
    }

    const std::vector<std::unique_ptr<Component>>& Components() const { return components; }

    // Records a change of this object (bits of SceneChange) in its scene's record
    // (SceneChanges.h); a template records nothing. Called by the writers: transform and
    // collider setters, SetParent.
    // (Defined in Scene.h.)
    inline void RecordChange(uint8_t what);

    ObjectHandle Handle() const { return handle; }
    Scene* OwnerScene() const { return scene; }
    bool IsRemoved() const { return removed; }

    // A deep copy: every child and every component with its values. The copy belongs to
    // no scene yet and no Create has run on it.
    std::unique_ptr<SceneObject> Clone() const;

private:
    friend class Scene;
    friend class SceneChanges;
    void AttachComponent(std::unique_ptr<Component> component);
    // Every write of an active flag or of a parent calls this.
    static void ActivityChanged() { ++activityStamp; }
    bool CheckActivity() const;

    std::string tag = "Untagged";
    bool activeSelf = true;
    bool removed = false;
    SceneObject* parent = nullptr;
    Scene* scene = nullptr;
    ObjectHandle handle;
    std::vector<std::unique_ptr<SceneObject>> children;
    std::vector<std::unique_ptr<Component>> components;
    // ActiveInHierarchy's kept answer and the stamp it was found under (0: never).
    mutable uint64_t activityCheckedAt = 0;
    mutable bool activeInHierarchy = true;
    // The serial of this object's latest entry in its scene's SceneChanges.
    uint64_t changeSerial = ~uint64_t{0};
    static inline uint64_t activityStamp = 1;
};

} // namespace engine
