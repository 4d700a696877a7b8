/*
 * Spawn makes the bit and its caller sets it flying; each Update then moves, turns and shrinks it
 * by the frame's time, until its age or its height ends it.
 */
#include "game/battle/FlyingBit.h"

#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/math/Euler.h"
#include "engine/render/MeshRenderer.h"

FlyingBit& FlyingBit::Spawn(engine::Scene& scene, const char* name, const engine::Vec3& at, float size, engine::PrimitiveMesh mesh,
                            engine::Color32 color) {
    engine::SceneObject& object = scene.CreateObject(name);
    object.transform.SetLocalPosition(at);
    object.transform.SetLocalScale(engine::Vec3(size));
    auto& renderer = object.AddComponent<engine::MeshRenderer>();
    renderer.Mesh = mesh;
    renderer.GetMaterial().Color = color;
    return object.AddComponent<FlyingBit>();
}

// Kept so that the shrink scales from a fixed size and does not compound each frame.
void FlyingBit::Start() { startScale = GetTransform().LocalScale(); }

void FlyingBit::Update() {
    const float dt = engine::Time::DeltaTime();
    age += dt;
    engine::Transform& t = GetTransform();
    Velocity.y -= Gravity * dt;
    t.SetLocalPosition(t.LocalPosition() + Velocity * dt);
    // Multiplied on the right, so the bit turns about its own axes.
    if (Spin != engine::Vec3(0.0f)) t.SetLocalRotation(t.LocalRotation() * engine::Euler::ToQuat(Spin * dt));
    const float left = Lifetime - age;
    // With 0.1 seconds left the scale is 0.4 of the start; the clamp stops it turning negative on
    // the last frame.
    if (left < 0.25f) t.SetLocalScale(startScale * std::max(0.0f, left / 0.25f));
    if (left <= 0.0f || t.LocalPosition().y < Floor) Object().OwnerScene()->Remove(Object());
}
