/*
 * Ages by frame time, derives size and alpha from one clamped fraction of the lifetime, and
 * removes the object once that time is up.
 */
#include "game/battle/FadingBurst.h"

#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/render/MeshRenderer.h"

#include <algorithm>

void FadingBurst::Update() {
    age += engine::Time::DeltaTime();
    const float u = std::min(1.0f, age / Lifetime);
    // Fast at first, then slowing: at half life 1 - 0.25 = 75% of the growth is done, 1.425 with
    // the default sizes.
    const float size = StartSize + (EndSize - StartSize) * (1.0f - (1.0f - u) * (1.0f - u));
    engine::Transform& t = GetTransform();
    t.SetLocalScale({size, Flat ? t.LocalScale().y : size, size});
    if (auto* mesh = Object().GetComponent<engine::MeshRenderer>())
        mesh->GetMaterial().Color.a = static_cast<uint8_t>(StartAlpha * (1.0f - u));
    if (age >= Lifetime) Object().OwnerScene()->Remove(Object());
}
