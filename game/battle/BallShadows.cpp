/*
 * Keeps one blob object in the scene for each tagged ball and moves it every frame to the surface
 * below that ball. Update refreshes the tower footprints first, then drops the pairs whose ball is
 * gone, then adds or places a blob for each ball through SurfaceUnder. Balls and blobs are held by
 * handle, since either can leave the scene between frames.
 */
#include "game/battle/BallShadows.h"

#include "engine/core/Scene.h"
#include "engine/render/SurfaceBlob.h"
#include "game/battle/TowerController.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr float AboveSurface = 0.015f;
constexpr float FadeHeight = 8.0f; // a ball this high over its surface casts its faintest blob
bool IsBall(const engine::SceneObject& o) { return o.Tag() == "CannonBall" || o.Tag() == "CannonBallEntered"; }
} // namespace

// The highest surface under the point that lies below it: a cap, a plinth or the water.
float BallShadows::SurfaceUnder(const engine::Vec3& p) const {
    float surface = WaterLevel;
    for (const Footprint& footprint : footprints) {
        const engine::Vec3& base = footprint.Base;
        const engine::Vec2 d{std::abs(p.x - base.x), std::abs(p.z - base.z)};
        const float cap = footprint.CapTop;
        // Heights are compared with the ball's centre, so a ball beside the tower but below its
        // cap fails the first test and can still land on the plinth.
        if (d.x <= CapHalfSize.x && d.y <= CapHalfSize.y && cap <= p.y) surface = std::max(surface, cap);
        else if (d.x <= PlinthHalfSize.x && d.y <= PlinthHalfSize.y && base.y <= p.y) surface = std::max(surface, base.y);
    }
    return surface;
}

void BallShadows::Update() {
    engine::Scene* scene = Object().OwnerScene();
    if (!scene) return;
    if (!towersFound) {
        // The towers stand for the whole scene, which removes this object with them.
        towersFound = true;
        // Only root objects are searched, and only on the first Update with a scene, so towers
        // must already stand there by then.
        for (const auto& root : scene->Roots())
            if (const auto* tower = root->GetComponent<TowerController>()) towers.push_back(tower);
    }
    // Rebuilt each frame because a tower's top piece can move; a tower without one casts no
    // footprint.
    footprints.clear();
    for (const TowerController* tower : towers)
        if (tower->TowerTop)
            footprints.push_back({tower->GetTransform().WorldPosition(), tower->TowerTop->transform.WorldPosition().y + CapHeight});
    // Erasing keeps the remaining pairs in key order, which the binary search below relies on.
    std::erase_if(shadows, [&](const Pair& pair) {
        const engine::SceneObject* ball = pair.Ball.Get();
        if (ball && IsBall(*ball)) return false;
        if (engine::SceneObject* shadow = pair.Shadow.Get()) scene->Remove(*shadow);
        return true;
    });
    for (const char* tag : {"CannonBall", "CannonBallEntered"}) {
        for (engine::SceneObject* ball : scene->FindObjectsWithTag(tag)) {
            const engine::ObjectHandle handle = ball->Handle();
            auto it = std::lower_bound(shadows.begin(), shadows.end(), handle.Key(),
                                       [](const Pair& pair, uint64_t key) { return pair.Key < key; });
            // The search stops where the key belongs, so inserting there keeps the order.
            if (it == shadows.end() || it->Key != handle.Key()) {
                engine::SceneObject& shadow = scene->CreateObject("BallShadow");
                shadow.AddComponent<engine::SurfaceBlob>();
                it = shadows.insert(it, {handle.Key(), handle, shadow.Handle()});
            }
            engine::SceneObject* shadow = it->Shadow.Get();
            if (!shadow) continue;
            const engine::Vec3 p = ball->transform.WorldPosition();
            const float radius = 0.5f * ball->transform.LossyScale().y;
            const float surface = SurfaceUnder(p);
            // Measured from the ball's underside and clamped, so a ball touching the surface gives
            // 0. At 0 the blob is 2.6 radii wide with alpha 190; at 8 units or more it is 1.4
            // radii with alpha 57.
            const float u = std::clamp((p.y - radius - surface) / FadeHeight, 0.0f, 1.0f);
            shadow->transform.SetLocalPosition({p.x, surface + AboveSurface, p.z});
            auto* blob = shadow->GetComponent<engine::SurfaceBlob>();
            blob->Radius = radius * (2.6f - 1.2f * u);
            blob->Color.a = static_cast<uint8_t>(std::lround(190.0f * (1.0f - 0.7f * u)));
        }
    }
}
