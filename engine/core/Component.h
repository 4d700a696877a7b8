// Component: behaviour or data attached to a scene object.
// Lifecycle: Create (when its object is created or spawned, after every value has been
// copied), Start (before its first Update), Update (every frame while its object is active
// in the hierarchy and the component is enabled), TriggerEnter/TriggerLeave (on the
// components of a trigger's own object, with the other collider).
// Engine-side components may also use Attached/Detached, called when the component
// enters or leaves a live scene (before Create, and at removal).
// A component finds the parts of its own object by name in Create or Start, so that a
// copy made by Spawn needs no pointer fixing. Derive from ComponentBase<T> to get Clone.
#pragma once

#include "engine/core/Routine.h"

#include <cstdint>
#include <memory>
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

    virtual void Create() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void TriggerEnter(Collider& /*other*/) {}
    virtual void TriggerLeave(Collider& /*other*/) {}
    virtual void Attached() {}
    virtual void Detached() {}

    SceneObject& Object() const { return *owner; }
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
};

template <class Derived, class Base = Component>
class ComponentBase : public Base {
public:
    using Base::Base;
    std::unique_ptr<Component> Clone() const override {
        return std::make_unique<Derived>(static_cast<const Derived&>(*this));
    }
};

} // namespace engine
