/*
 * Spawn builds the object and returns its burst to be set up; Update then derives size, position
 * and alpha from one age, clamped as a share of Lifetime.
 */
#include "game/battle/FadingBurst.h"

#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/render/MeshRenderer.h"

#include <algorithm>

FadingBurst& FadingBurst::Spawn(engine::Scene& scene, const char* name, const engine::Vec3& at, engine::PrimitiveMesh mesh,
                                engine::Color32 color) {
    engine::SceneObject& object = scene.CreateObject(name);
    object.transform.SetLocalPosition(at);
    auto& renderer = object.AddComponent<engine::MeshRenderer>();
    renderer.Mesh = mesh;
    renderer.GetMaterial().Color = color;
    renderer.GetMaterial().Unlit = true;
    return object.AddComponent<FadingBurst>();
}

// Taken at the start, so a move made between Spawn and then still counts.
void FadingBurst::Start() { foot = GetTransform().LocalPosition(); }

void FadingBurst::Update() {
    age += engine::Time::DeltaTime();
    const float u = std::min(1.0f, age / Lifetime);
    // Eases out: halfway through the life, three quarters of the growth is done, 1.425 with the
    // default sizes.
    const float size = StartSize + (EndSize - StartSize) * (1.0f - (1.0f - u) * (1.0f - u));
    engine::Transform& t = GetTransform();
    if (RiseHeight > 0.0f) {
        const float r = std::min(1.0f, u * 5.0f);
        const float height = RiseHeight * (1.0f - (1.0f - r) * (1.0f - r));
        t.SetLocalScale({size, std::max(0.01f, height), size});
        // Lifted by half the height, which keeps the base of a centred, unit-high mesh still.
        t.SetLocalPosition(foot + engine::Vec3(0.0f, 0.5f * height, 0.0f));
    } else {
        t.SetLocalScale({size, Flat ? t.LocalScale().y : size, size});
    }
    if (auto* mesh = Object().GetComponent<engine::MeshRenderer>())
        mesh->GetMaterial().Color.a = static_cast<uint8_t>(StartAlpha * (1.0f - u));
    // Comes last, since nothing here may touch the object afterwards.
    if (age >= Lifetime) Object().OwnerScene()->Remove(Object());
}
