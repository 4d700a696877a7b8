/*
 * Turns changes in a tower's state into flashes, bursts, camera shakes and debris by comparing
 * each frame's values with those of the frame before. Update first has Ready find the tower and
 * its parts, then checks the label's trigger count and the middle's scale, calls Hit or FloorFell,
 * and stores the new values for the next frame. Hit raises a shared flash level that Update fades
 * and blends into the two materials.
 */
#include "game/battle/TowerFeedback.h"

#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/render/Animator.h"
#include "engine/render/MeshRenderer.h"
#include "game/battle/CameraShake.h"
#include "game/battle/EffectsRandom.h"
#include "game/battle/FadingBurst.h"
#include "game/battle/FlyingBit.h"
#include "game/battle/TowerController.h"

#include <algorithm>

namespace {
// Expects t from 0 to 1, and the cast drops the fraction: 100 toward 255 at 0.5 is 177.5, stored
// as 177.
engine::Color32 Mix(engine::Color32 a, engine::Color32 b, float t) {
    auto channel = [t](uint8_t x, uint8_t y) {
        return static_cast<uint8_t>(static_cast<float>(x) + (static_cast<float>(y) - static_cast<float>(x)) * t);
    };
    return {channel(a.r, b.r), channel(a.g, b.g), channel(a.b, b.b), channel(a.a, b.a)};
}
} // namespace

bool TowerFeedback::Ready() {
    if (tower) return true;
    tower = Object().GetComponent<TowerController>();
    if (!tower || !tower->TowerTop || !tower->FloatingTextScore) {
        // Clearing the pointer keeps the early return above from passing, so the lookup runs again
        // next frame until the tower's own Start has filled in its parts.
        tower = nullptr;
        return false;
    }
    if (engine::SceneObject* capObject = tower->TowerTop->Find("Cap")) {
        cap = capObject->GetComponent<engine::MeshRenderer>();
        if (cap) capColor = cap->GetMaterial().Color;
    }
    if (engine::SceneObject* blockObject = tower->TowerMiddle ? tower->TowerMiddle->Find("Block") : nullptr) {
        block = blockObject->GetComponent<engine::MeshRenderer>();
        if (block) blockColor = block->GetMaterial().Color;
    }
    // Starting from the tower's present height and weight keeps the first comparison in Update
    // from reporting a fall that never took place.
    lastScale = tower->TowerMiddleScale.y;
    lastWeight = tower->WeightBalls;
    return true;
}

void TowerFeedback::Update() {
    if (!Ready()) return;
    const auto* animator = tower->FloatingTextScore->GetComponent<engine::Animator>();
    const int counted = animator ? animator->TriggerCount("Floating") : 0;
    // Balls landing in the same frame share one Hit, which gets their combined weight.
    if (counted > hits) Hit(tower->WeightBalls - lastWeight);
    hits = counted;
    // One drop gives one burst of chunks however many floors it spans: 2.0 to 1.5 is two floors
    // but a single call.
    if (tower->TowerMiddleScale.y < lastScale) FloorFell();
    lastScale = tower->TowerMiddleScale.y;
    lastWeight = tower->WeightBalls;

    if (flash > 0.0f) flash = std::max(0.0f, flash - engine::Time::DeltaTime() / FlashSeconds);
    // Blends from the saved colour, not the current one, so the white does not build up over
    // frames and a flash of 0 restores the colour exactly.
    if (cap) cap->GetMaterial().Color = Mix(capColor, {255, 255, 255, 255}, flash);
    if (block) block->GetMaterial().Color = Mix(blockColor, {255, 250, 225, 255}, 0.6f * flash);
}

void TowerFeedback::Hit(float weight) {
    flash = 1.0f;
    if (engine::Scene* scene = Object().OwnerScene()) {
        FadingBurst& burst = FadingBurst::Spawn(*scene, "HitFlash", tower->TowerTop->transform.WorldPosition() + engine::Vec3(0.0f, 0.45f, 0.0f),
                                                engine::PrimitiveMesh::Sphere, {255, 255, 240, 230});
        burst.Flat = false;
        burst.Lifetime = 0.3f;
        burst.StartSize = 0.3f;
        burst.EndSize = 1.3f;
        burst.StartAlpha = 230.0f;
    }
    if (!CameraShake::Instance) return;
    // A heavier ball shakes harder; a ball on one's own tower is felt more.
    const float kick = 0.035f + 0.012f * std::max(0.0f, weight);
    // A weight of 2 gives 0.035 + 0.024 = 0.059 on the bot's tower and 0.0885 on the player's.
    CameraShake::Instance->Kick(tower->IsBot ? kick : kick * 1.5f);
}

void TowerFeedback::FloorFell() {
    engine::Scene* scene = Object().OwnerScene();
    if (!scene) return;
    engine::RandomStream& random = EffectsRandom::Stream();
    const engine::Vec3 at = tower->TowerTop->transform.WorldPosition();
    for (int i = 0; i < ChunksPerFloor; ++i) {
        // Drawn one by one, in this order, so that a run repeats exactly.
        const engine::Vec3 from = at + engine::Vec3(random.Range(-0.25f, 0.25f), random.Range(-0.1f, 0.1f), random.Range(-0.45f, 0.45f));
        const float size = random.Range(0.07f, 0.16f);
        // Chunks 0, 3, 6 and 9 are pale; the others take the saved cap colour, which the running
        // flash does not whiten.
        FlyingBit& bit = FlyingBit::Spawn(*scene, "Debris", from, size, engine::PrimitiveMesh::Box,
                                          i % 3 == 0 ? engine::Color32{240, 240, 235, 255} : capColor);
        bit.Velocity = {random.Range(-2.2f, 2.2f), random.Range(1.5f, 4.0f), random.Range(-2.2f, 2.2f)};
        bit.Spin = {random.Range(-400.0f, 400.0f), random.Range(-400.0f, 400.0f), random.Range(-400.0f, 400.0f)};
        bit.Lifetime = random.Range(0.9f, 1.4f);
        bit.Floor = WaterLevel;
    }
}
