/*
 * Keeps a fixed set of blobs on the water and reuses them: Start creates them, Update ages each
 * one and derives its radius and alpha from a half sine over its life, and Place gives it a new
 * life, size and spot when that life ends.
 */
#include "game/battle/WaterGlints.h"

#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/math/PortableMath.h"
#include "engine/platform/DevicePreferences.h"
#include "engine/render/SurfaceBlob.h"

#include <cmath>

void WaterGlints::Place(Glint& glint) {
    glint.Age = 0.0f;
    glint.Life = sequence.Range(1.2f, 2.4f);
    glint.Size = sequence.Range(0.12f, 0.28f);
    if (engine::SceneObject* o = glint.Object.Get())
        o->transform.SetLocalPosition({sequence.Range(Min.x, Max.x), WaterLevel + 0.01f, sequence.Range(Min.y, Max.y)});
}

void WaterGlints::Start() {
    engine::Scene* scene = Object().OwnerScene();
    if (!scene) return;
    for (int i = 0; i < Count; ++i) {
        engine::SceneObject& o = scene->CreateObject("Glint");
        auto& blob = o.AddComponent<engine::SurfaceBlob>();
        blob.Color = {255, 255, 250, 0};
        Glint glint{o.Handle()};
        Place(glint);
        // Place leaves the age at 0, so without this draw all the glints would brighten together
        // at first.
        glint.Age = sequence.Range(0.0f, glint.Life); // spread out from the start
        glints.push_back(glint);
    }
}

void WaterGlints::Update() {
    const bool still = engine::DevicePreferences::ReducedMotion();
    for (Glint& glint : glints) {
        engine::SceneObject* o = glint.Object.Get();
        if (!o) continue;
        if (!still) glint.Age += engine::Time::DeltaTime();
        if (glint.Age >= glint.Life) Place(glint);
        const float s = engine::Sin(3.14159265f * glint.Age / glint.Life);
        auto* blob = o->GetComponent<engine::SurfaceBlob>();
        blob->Radius = glint.Size * (0.6f + 0.4f * s);
        // The squared sine is 0 at both ends of a life, so the jump to a new place goes unseen;
        // the peak alpha is 150, and the still value 75.
        blob->Color.a = static_cast<uint8_t>(std::lround((still ? 0.5f : s * s) * 150.0f));
    }
}
