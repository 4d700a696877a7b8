/*
 * Scans the balls still tagged as in flight each frame and, when one has reached the water,
 * remembers its handle and creates a ring and drops. Those pieces animate and remove themselves
 * through FadingBurst and FlyingBit, so nothing here tracks them. The handle list is what limits a
 * ball to one splash, as it can stay below the level for many frames.
 */
#include "game/battle/SplashWatcher.h"

#include "engine/core/Scene.h"
#include "engine/render/MeshRenderer.h"
#include "game/battle/EffectsRandom.h"
#include "game/battle/FlyingBit.h"
#include "game/battle/FadingBurst.h"

#include <algorithm>

void SplashWatcher::Update() {
    engine::Scene* scene = Object().OwnerScene();
    if (!scene) return;
    // Balls that are gone need no memory.
    splashed.erase(std::remove_if(splashed.begin(), splashed.end(), [](const engine::ObjectHandle& h) { return !h.IsAlive(); }),
                   splashed.end());
    for (engine::SceneObject* ball : scene->FindObjectsWithTag("CannonBall")) {
        const engine::Vec3 p = ball->transform.WorldPosition();
        const float radius = 0.5f * ball->transform.LossyScale().y;
        // A ball counts once its lowest point is within 0.05 of the water: with a y scale of 1 and
        // the default level, at a centre height of -2.95 or less.
        if (p.y > WaterLevel + radius + 0.05f) continue;
        const engine::ObjectHandle handle = ball->Handle();
        if (std::find(splashed.begin(), splashed.end(), handle) != splashed.end()) continue;
        splashed.push_back(handle);
        Splash({p.x, WaterLevel, p.z});
    }
}

void SplashWatcher::Splash(const engine::Vec3& at) {
    engine::Scene& scene = *Object().OwnerScene();
    ++splashes;
    engine::SceneObject& ring = scene.CreateObject("SplashRing");
    ring.transform.SetLocalPosition(at + engine::Vec3(0.0f, 0.03f, 0.0f));
    ring.transform.SetLocalScale({0.3f, 0.02f, 0.3f});
    auto& disc = ring.AddComponent<engine::MeshRenderer>();
    disc.Mesh = engine::PrimitiveMesh::Cylinder;
    disc.GetMaterial().Color = {235, 250, 255, 220};
    disc.GetMaterial().Unlit = true;
    ring.AddComponent<FadingBurst>();

    // Adding or reordering draws here changes later effects under the same seed, but not the
    // game's rolls.
    engine::RandomStream& random = EffectsRandom::Stream();
    for (int i = 0; i < Drops; ++i) {
        engine::SceneObject& drop = scene.CreateObject("SplashDrop");
        drop.transform.SetLocalPosition(at + engine::Vec3(random.Range(-0.15f, 0.15f), 0.05f, random.Range(-0.15f, 0.15f)));
        drop.transform.SetLocalScale(engine::Vec3(random.Range(0.08f, 0.16f)));
        auto& mesh = drop.AddComponent<engine::MeshRenderer>();
        mesh.Mesh = engine::PrimitiveMesh::Sphere;
        mesh.GetMaterial().Color = {225, 245, 255, 255};
        auto& bit = drop.AddComponent<FlyingBit>();
        bit.Velocity = {random.Range(-1.2f, 1.2f), random.Range(2.5f, 4.5f), random.Range(-1.2f, 1.2f)};
        bit.Lifetime = random.Range(0.6f, 0.9f);
        // A drop goes once it is 0.2 under the surface, unless its 0.6 to 0.9 s run out first.
        bit.Floor = at.y - 0.2f;
    }
}
