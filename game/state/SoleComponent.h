// SoleComponent: a component of which the scene has one live copy, reached through
// `Instance` (the screens' managers, the game manager, the coin reward). Its Create
// claims `Instance` and then runs the base's Create; a class that overrides Create calls
// ClaimInstance itself. When the copy that holds `Instance` goes (a scene reload removes
// every object), `Instance` is cleared with it, and a copy that never claimed it (a
// template, a spawned copy) leaves it alone.
//
// The claimant remembers itself as `Derived*` while it is alive, so that its destructor
// compares pointers of one type and converts nothing once `Derived` is destroyed.
#pragma once

#include "engine/core/Component.h"

template <class Derived, class Base = engine::Component>
class SoleComponent : public engine::ComponentBase<Derived, Base> {
public:
    static inline Derived* Instance = nullptr;

    SoleComponent() = default;
    // A copy (Spawn's Clone) has not claimed anything.
    SoleComponent(const SoleComponent& other) : engine::ComponentBase<Derived, Base>(other) {}
    ~SoleComponent() override {
        if (claimed != nullptr && Instance == claimed) Instance = nullptr;
    }

    void Create() override {
        ClaimInstance();
        Base::Create();
    }

protected:
    void ClaimInstance() { Instance = claimed = static_cast<Derived*>(this); }

private:
    Derived* claimed = nullptr;
};
