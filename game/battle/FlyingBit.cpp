/*
 * Each frame updates the velocity, then the position from it, and removes the object when its time
 * runs out or it drops below Floor.
 */
#include "game/battle/FlyingBit.h"

#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/math/Euler.h"

void FlyingBit::Start() { startScale = GetTransform().LocalScale(); }

void FlyingBit::Update() {
    const float dt = engine::Time::DeltaTime();
    age += dt;
    engine::Transform& t = GetTransform();
    Velocity.y -= Gravity * dt;
    t.SetLocalPosition(t.LocalPosition() + Velocity * dt);
    // Multiplying on the right turns the bit about its own axes.
    if (Spin != engine::Vec3(0.0f)) t.SetLocalRotation(t.LocalRotation() * engine::Euler::ToQuat(Spin * dt));
    const float left = Lifetime - age;
    // Shrinks linearly over the last quarter second: 0.1 s left gives 40% of the starting scale.
    if (left < 0.25f) t.SetLocalScale(startScale * std::max(0.0f, left / 0.25f));
    if (left <= 0.0f || t.LocalPosition().y < Floor) Object().OwnerScene()->Remove(Object());
}
