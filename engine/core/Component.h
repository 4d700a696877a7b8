// Component: behaviour or data attached to a scene object.
// Lifecycle: Create (when its object is created or spawned, after every value has been
// copied), Start (before its first Update), Update (every frame while its object is active
// in the hierarchy and the component is enabled), TriggerEnter/TriggerLeave (on the
// components of a trigger's own object, with the other collider).
// Engine-side components may also use Attached/Detached, called when the component
// enters or leaves a live scene (before Create, and at removal).
// A component finds the parts of its own object by name in Create or Start, so that a
// copy made by Spawn needs no pointer fixing. Derive from ComponentBase<T> to get Clone
// and a type id; an abstract base that code looks components up by (Collider) derives
// from ComponentKind<T>, so that GetComponent<T> and ComponentCast<T> find its kinds.
#pragma once

#include "engine/core/ComponentType.h"
#include "engine/core/Routine.h"

#include <cstdint>
#include <memory>
#include <type_traits>
#include <vector>

namespace engine {

class SceneObject;
class Transform;
class Collider;

class Component {
public:
    Component() = default;
    // A copy takes the values of the fields, never the owner or the running routines.
    Component(const Component& other) : Enabled(other.Enabled) {}
    Component& operator=(const Component&) = delete;
    virtual ~Component();

    virtual std::unique_ptr<Component> Clone() const = 0;
    // Whether the class has an Update of its own: the scene updates only those that do
    // (ComponentBase answers from the class; a class without it is updated to be safe).
    virtual bool HasUpdate() const { return true; }
    // Whether this component is of the class with type id `id` or derives from it.
    virtual bool IsType(ComponentTypeId id) const { return id == ComponentType::Of<Component>(); }
    // The class whose type id this class answers to (see ComponentKind).
    using KindSelf = Component;

    virtual void Create() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void TriggerEnter(Collider& /*other*/) {}
    virtual void TriggerLeave(Collider& /*other*/) {}
    virtual void Attached() {}
    virtual void Detached() {}

    SceneObject& Object() const { return *owner; }
    // False only for a component not attached to an object yet.
    bool HasObject() const { return owner != nullptr; }
    Transform& GetTransform() const;

    // Takes a routine that has already run to its first wait, and resumes it each frame.
    void StartRoutine(Routine routine);
    size_t RunningRoutines() const { return routines.size(); }

    bool Enabled = true;

private:
    // Engine side: the object owns the component, the scene runs its lifecycle.
    friend class SceneObject;
    friend class Scene;
    void SetOwner(SceneObject* object) { owner = object; }
    bool HasStarted() const { return started; }
    void MarkStarted() { started = true; }
    void ResumeRoutines(int64_t frame, float deltaTime);

    SceneObject* owner = nullptr;
    bool started = false;
    std::vector<std::unique_ptr<Routine>> routines;
    // The scene's records: the order in which the scene took it in (its place in the
    // creation order), and whether it is on the scene's list of routine holders.
    uint64_t sceneOrder = 0;
    bool listedForRoutines = false;
};

// Gives `Self` its own type id, on top of those of `Base`.
template <class Self, class Base = Component>
class ComponentKind : public Base {
public:
    using Base::Base;
    using KindSelf = Self;
    bool IsType(ComponentTypeId id) const override { return id == ComponentType::Of<Self>() || Base::IsType(id); }
};

template <class Derived, class Base = Component>
class ComponentBase : public ComponentKind<Derived, Base> {
public:
    using ComponentKind<Derived, Base>::ComponentKind;
    std::unique_ptr<Component> Clone() const override {
        return std::make_unique<Derived>(static_cast<const Derived&>(*this));
    }
    // Update named through Derived is Component's own no-op unless a class on the way
    // down declares one.
    bool HasUpdate() const override { return !std::is_same_v<decltype(&Derived::Update), void (Component::*)()>; }
};

// `component` as a T when it is one (its class or a class derived from T), else null:
// dynamic_cast for components, by type id. T must have a type id of its own
// (ComponentBase<T> or ComponentKind<T>), or a component of class T would never match.
template <class T>
T* ComponentCast(Component* component) {
    static_assert(std::is_same_v<typename T::KindSelf, T>, "T needs its own type id: derive it from ComponentBase<T> or ComponentKind<T>");
    return component && component->IsType(ComponentType::Of<T>()) ? static_cast<T*>(component) : nullptr;
}
template <class T>
const T* ComponentCast(const Component* component) {
    return ComponentCast<T>(const_cast<Component*>(component));
}

} // namespace engine
