/*
 * Finds one live gate per side and gives the two labels opposite offsets, sized by how close the
 * gates are in height and along z. Nothing is remembered between frames: each offset is recomputed
 * from the gates' positions, and a gate without a partner has its label centred again.
 */
#include "game/battle/GateLabelSpacing.h"

#include "engine/core/Scene.h"

#include <algorithm>
#include <cmath>

namespace {

engine::SceneObject* LiveGate(const engine::Scene& scene, const char* tag) {
    for (engine::SceneObject* gate : scene.FindObjectsWithTag(tag))
        if (gate->ActiveSelf() && !gate->IsRemoved()) return gate;
    return nullptr;
}

// Gives 1 up to `full` and 0 from `full + Ease` on; with full 0.8, a distance of 0.95 gives 0.5.
float Ramp(float distance, float full) { return std::clamp((full + GateLabelSpacing::Ease - distance) / GateLabelSpacing::Ease, 0.0f, 1.0f); }

} // namespace

float GateLabelSpacing::LiftOf(float selfY, float selfZ, float otherY, float otherZ, bool selfIsPlayer) {
    const float up = selfY - otherY;
    // The ramps are multiplied, so enough distance in either direction alone brings the lift to 0.
    const float amount = Lift * Ramp(std::abs(selfZ - otherZ), LabelWidth) * Ramp(std::abs(up), LabelHeight);
    // Update passes opposite flags for the two gates, so at equal heights the labels still part
    // instead of moving together.
    const bool higher = up > 0.0f || (up == 0.0f && selfIsPlayer);
    return higher ? amount : -amount;
}

// The label's own x is the world's height under the gate's spawn rotation.
void GateLabelSpacing::Place(engine::SceneObject& gate, float lift) {
    if (engine::SceneObject* label = gate.Find("Text")) label->transform.SetLocalPosition({lift, 0.0f, -0.2f});
}

void GateLabelSpacing::Update() {
    const engine::Scene* scene = Object().OwnerScene();
    if (!scene) return;
    engine::SceneObject* player = LiveGate(*scene, "BoostPlayer");
    engine::SceneObject* bot = LiveGate(*scene, "BoostBot");
    if (!player || !bot) {
        if (player) Place(*player, 0.0f);
        if (bot) Place(*bot, 0.0f);
        return;
    }
    const engine::Vec3 p = player->transform.WorldPosition();
    const engine::Vec3 b = bot->transform.WorldPosition();
    Place(*player, LiftOf(p.y, p.z, b.y, b.z, true));
    Place(*bot, LiftOf(b.y, b.z, p.y, p.z, false));
}
