#include "game/battle/SplashWatcher.h"

#include "engine/core/Scene.h"
#include "engine/core/Screen.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "game/battle/EffectsRandom.h"
#include "game/battle/FadingBurst.h"
#include "game/battle/FlyingBit.h"
#include "game/battle/TowerController.h"

#include <algorithm>
#include <cmath>

namespace {
// A tower's silhouette as the camera sees it: its half width across the view (the plinth's
// and the cap's), and how far its top (the cannon on the cap) stands over the top piece.
constexpr float TowerHalfWidth = 0.9f;
constexpr float SilhouetteAboveTop = 1.5f;
// How far over the silhouette a plume's crown shows, in reference pixels.
constexpr float PlumeClearance = 60.0f;
constexpr float TallestPlume = 14.0f;
// How far past a tower's centre, away from the camera, water starts to lie behind it.
constexpr float BeyondTower = 0.4f;
} // namespace

void SplashWatcher::Update() {
    engine::Scene* scene = Object().OwnerScene();
    if (!scene) return;
    // Balls that are gone, or counted by a tower, need no memory.
    std::erase_if(watched, [](const Watched& entry) {
        const engine::SceneObject* ball = entry.Ball.Get();
        return !ball || ball->Tag() != "CannonBall";
    });
    for (engine::SceneObject* ball : scene->FindObjectsWithTag("CannonBall")) {
        const engine::ObjectHandle handle = ball->Handle();
        const auto* body = ball->GetComponent<engine::RigidBody>();
        const engine::Vec3 velocity = body ? body->Velocity : engine::Vec3(0.0f);
        auto entry = std::lower_bound(watched.begin(), watched.end(), handle.Key(),
                                      [](const Watched& w, uint64_t key) { return w.Key < key; });
        if (entry == watched.end() || entry->Key != handle.Key()) entry = watched.insert(entry, {handle.Key(), handle, velocity});
        Watched& state = *entry;
        const engine::Vec3 p = ball->transform.WorldPosition();
        const float radius = 0.5f * ball->transform.LossyScale().y;
        const bool atWater = p.y <= WaterLevel + radius + 0.05f;
        if (atWater && !state.Splashed) {
            state.Splashed = true;
            Splash({p.x, WaterLevel, p.z});
            MarkIfOffScreen({p.x, WaterLevel, p.z});
        }
        // Gravity alone changes a velocity by well under the threshold in a frame (at most
        // about 1 unit per second in the longest frame).
        if (!atWater && !state.Puffed && glm::length(velocity - state.Velocity) > StrikeSpeedChange &&
            p.y > WaterLevel + radius + 0.5f) {
            state.Puffed = true;
            Puff(p);
            MarkIfOffScreen(p);
        }
        state.Velocity = velocity;
    }
}

// How high spray must rise over the water at `at` for its crown to show over the
// silhouette of a tower that stands in front of it; 0 when none does.
float SplashWatcher::PlumeHeight(const engine::Vec3& at) const {
    const engine::Camera* camera = engine::Camera::Main();
    const engine::Scene* scene = Object().OwnerScene();
    if (!camera || !scene) return 0.0f;
    const engine::Vec3 water = camera->WorldToScreenPoint(at);
    if (water.z <= 0.0f) return 0.0f;
    // Only water beyond a tower, as the camera looks over the sea, can lie behind it: the
    // view's depth would not do, as it looks down and a tower's foot lies deeper than its top.
    const engine::Vec3 eye = camera->GetTransform().WorldPosition();
    const auto across = [&](const engine::Vec3& p) { return glm::length(engine::Vec2(p.x - eye.x, p.z - eye.z)); };
    float needed = 0.0f;
    for (const auto& root : scene->Roots()) {
        const auto* tower = root->GetComponent<TowerController>();
        if (!tower || !tower->TowerTop || root->IsRemoved()) continue;
        const engine::Vec3 top = tower->TowerTop->transform.WorldPosition() + engine::Vec3(0.0f, SilhouetteAboveTop, 0.0f);
        const engine::Vec3 silhouette = camera->WorldToScreenPoint(top);
        if (silhouette.z <= 0.0f || across(at) <= across(top) + BeyondTower) continue;
        const engine::Vec3 side = camera->WorldToScreenPoint(top + camera->GetTransform().Right() * TowerHalfWidth);
        const float halfWidth = std::abs(side.x - silhouette.x);
        if (std::abs(water.x - silhouette.x) > halfWidth || water.y >= silhouette.y) continue;
        // Rises until its crown stands clear: a few steps of a quarter unit at most.
        float h = 0.0f;
        while (h < TallestPlume &&
               camera->WorldToScreenPoint(at + engine::Vec3(0.0f, h, 0.0f)).y < silhouette.y + PlumeClearance)
            h += 0.25f;
        needed = std::max(needed, h);
    }
    return needed;
}

// Off the view, the place shows at the edge where the ball went: a splash on the sea at
// the nearest point inside the edges (along the bottom for a place behind the camera,
// which looks ahead and down, on the side it lies), or, where that edge shows no sea,
// spray in the air there, near the camera.
void SplashWatcher::MarkIfOffScreen(const engine::Vec3& at) {
    const engine::Camera* camera = engine::Camera::Main();
    if (!camera) return;
    const engine::Vec3 seen = camera->WorldToScreenPoint(at);
    // The view's edges across: a landscape window shows the world past the screen's.
    const float w = engine::Screen::Width(), h = engine::Screen::Height();
    const float left = 0.5f * (w - engine::Screen::ViewWidth()), right = w - left;
    if (seen.z > 0.0f && seen.x >= left && seen.x <= right && seen.y >= 0.0f && seen.y <= h) return;
    // Behind the camera the view flips a point about the screen's middle.
    const engine::Vec2 edge = seen.z > 0.0f ? engine::Vec2(std::clamp(seen.x, left + MarkerInset, right - MarkerInset),
                                                           std::clamp(seen.y, MarkerInset, h - MarkerInsetTop))
                                            : engine::Vec2(std::clamp(w - seen.x, left + MarkerInset, right - MarkerInset), MarkerInset);
    const engine::Vec3 eye = camera->GetTransform().WorldPosition();
    const engine::Vec3 ray = camera->ScreenToWorldPoint({edge.x, edge.y, 1.0f}) - eye;
    lastMarker = ray.y < -1e-3f ? eye + ray * ((WaterLevel - eye.y) / ray.y) : eye + ray * MarkerDepth;
    ++markers;
    Spray(lastMarker, 0.0f);
}

void SplashWatcher::Splash(const engine::Vec3& at) {
    ++splashes;
    lastPlume = PlumeHeight(at);
    Spray(at, lastPlume);
}

// A ring on the water, a column of spray `plume` high when above 0, and drops.
void SplashWatcher::Spray(const engine::Vec3& at, float plume) {
    engine::Scene& scene = *Object().OwnerScene();
    FadingBurst& ring = FadingBurst::Spawn(scene, "SplashRing", at + engine::Vec3(0.0f, 0.03f, 0.0f), engine::PrimitiveMesh::Cylinder,
                                           {235, 250, 255, 220});
    ring.GetTransform().SetLocalScale({0.3f, 0.02f, 0.3f});

    engine::RandomStream& random = EffectsRandom::Stream();
    if (plume > 0.0f) {
        // A column of white water that shoots up past the tower in a few frames, then
        // thins and fades, with its crown of spray falling back from the top.
        FadingBurst& burst = FadingBurst::Spawn(scene, "SplashPlume", at, engine::PrimitiveMesh::Sphere, {240, 252, 255, 230});
        burst.GetTransform().SetLocalScale({0.3f, 0.01f, 0.3f});
        burst.Lifetime = 1.0f;
        burst.StartSize = 0.7f;
        burst.EndSize = 0.35f;
        burst.StartAlpha = 230.0f;
        burst.RiseHeight = plume;
    }
    const engine::Vec3 crown = at + engine::Vec3(0.0f, plume, 0.0f);
    for (int i = 0; i < Drops; ++i) {
        // Drawn one by one, in this order, so that a run repeats exactly.
        const engine::Vec3 from = crown + engine::Vec3(random.Range(-0.15f, 0.15f), 0.05f, random.Range(-0.15f, 0.15f));
        const float size = random.Range(0.08f, 0.16f) * (plume > 0.0f ? 1.6f : 1.0f);
        FlyingBit& bit = FlyingBit::Spawn(scene, "SplashDrop", from, size, engine::PrimitiveMesh::Sphere, {225, 245, 255, 255});
        bit.Velocity = {random.Range(-1.2f, 1.2f), random.Range(2.5f, 4.5f), random.Range(-1.2f, 1.2f)};
        bit.Lifetime = random.Range(0.6f, 0.9f);
        bit.Floor = at.y - 0.2f;
    }
}

// Dust where the ball struck: a grey puff that swells and fades, and a few flecks.
void SplashWatcher::Puff(const engine::Vec3& at) {
    engine::Scene& scene = *Object().OwnerScene();
    ++puffs;
    FadingBurst& burst = FadingBurst::Spawn(scene, "StrikePuff", at, engine::PrimitiveMesh::Sphere, {236, 230, 218, 235});
    burst.Flat = false;
    burst.Lifetime = 0.55f;
    burst.StartSize = 0.35f;
    burst.EndSize = 1.1f;
    burst.StartAlpha = 235.0f;

    engine::RandomStream& random = EffectsRandom::Stream();
    for (int i = 0; i < 5; ++i) {
        FlyingBit& bit = FlyingBit::Spawn(scene, "StrikeFleck", at, random.Range(0.06f, 0.11f), engine::PrimitiveMesh::Box, {200, 190, 175, 255});
        bit.Velocity = {random.Range(-1.5f, 1.5f), random.Range(1.0f, 2.5f), random.Range(-1.5f, 1.5f)};
        bit.Spin = {random.Range(-300.0f, 300.0f), 0.0f, random.Range(-300.0f, 300.0f)};
        bit.Lifetime = random.Range(0.5f, 0.8f);
        bit.Floor = WaterLevel;
    }
}
