#include "game/battle/GateLabelSpacing.h"

#include "engine/core/Scene.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "game/battle/TowerController.h"

#include <algorithm>
#include <cmath>

namespace {

// The top's silhouette from the top piece's origin: the cap's half width across the lane
// with the barrel's swing, from a top floor's height under the cap to the muzzle's height.
constexpr float TopHalfWidth = 0.7f;
constexpr float TopBelow = 0.3f;
constexpr float TopAbove = 1.6f;

engine::SceneObject* LiveGate(const engine::Scene& scene, const char* tag) {
    for (engine::SceneObject* gate : scene.FindObjectsWithTag(tag))
        if (gate->ActiveSelf() && !gate->IsRemoved()) return gate;
    return nullptr;
}

// How far along z a label beside its pane (on `side`, -1 or +1) at `at` must move for its
// outer edge to stay a margin inside the screen's: near a bound of its slide, a label
// beside the pane would reach past it. Its outer corners, as the camera looks down on
// them, with any lift it may take. A label in its pane lies within its gate, which the
// slides keep on the screen.
float OntoTheScreen(const engine::Camera& camera, const engine::Vec3& at, int side) {
    // Reference pixels: room for the frame its gate moves after this one places it.
    constexpr float Margin = 8.0f;
    const float halfHeight = 0.5f * GateLabelSpacing::LabelHeight + GateLabelSpacing::Lift;
    const engine::Vec3 outer = at + engine::Vec3(0.0f, 0.0f, side * 0.5f * GateLabelSpacing::LabelWidth);
    const float low = camera.WorldToScreenPoint(outer - engine::Vec3(0.0f, halfHeight, 0.0f)).x;
    const float high = camera.WorldToScreenPoint(outer + engine::Vec3(0.0f, halfHeight, 0.0f)).x;
    const float middle = camera.WorldToScreenPoint(at).x;
    const float reach = side > 0 ? std::max(low, high) - (engine::Screen::Width() - Margin) : Margin - std::min(low, high);
    const float perUnit = std::abs(low - middle) * 2.0f / GateLabelSpacing::LabelWidth;
    return reach > 0.0f && perUnit > 0.0f ? -side * reach / perUnit : 0.0f;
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

GateLabelSpacing::PlaneBox GateLabelSpacing::TopInPlane(const engine::Vec3& eye, const engine::Vec3& topOrigin, float planeX) {
    // The top's corners all stand at its x: the lines from the eye to them cross the
    // plane at one share of the way, which scales the box about the eye.
    const float t = std::abs(eye.x - topOrigin.x) > 1e-4f ? (eye.x - planeX) / (eye.x - topOrigin.x) : 1.0f;
    const engine::Vec2 from(eye.z, eye.y), at(topOrigin.z, topOrigin.y);
    return {from + t * (at + engine::Vec2(-TopHalfWidth, -TopBelow) - from), from + t * (at + engine::Vec2(TopHalfWidth, TopAbove) - from)};
}

float GateLabelSpacing::OffsetFor(float gateZ, float labelY, const PlaneBox& top) {
    // How deep the label in its pane would reach into the top grown by the clearance,
    // across and up: where both are past 0 it slides out, all the way over the clearance.
    const engine::Vec2 middle = 0.5f * (top.Min + top.Max), half = 0.5f * (top.Max - top.Min);
    const float across = 0.5f * LabelWidth + Clearance + half.x - std::abs(gateZ - middle.x);
    const float up = 0.5f * LabelHeight + Clearance + half.y - std::abs(labelY - middle.y);
    const float out = std::clamp(std::min(across, up) / Clearance, 0.0f, 1.0f);
    return (gateZ >= middle.x ? Beside : -Beside) * out;
}

// The label's own x is the world's height under the gate's spawn rotation, its own y the
// world's -z.
void GateLabelSpacing::Place(engine::SceneObject& gate, float offset, float lift) {
    if (engine::SceneObject* label = gate.Find("Text")) label->transform.SetLocalPosition({lift, -offset, -0.2f});
}

void GateLabelSpacing::Update() {
    const engine::Scene* scene = Object().OwnerScene();
    if (!scene) return;
    engine::SceneObject* playerGate = LiveGate(*scene, "BoostPlayer");
    engine::SceneObject* botGate = LiveGate(*scene, "BoostBot");
    if (!playerGate && !botGate) return;

    PlaneBox top;
    const PlaneBox* seen = nullptr;
    const engine::Camera* camera = engine::Camera::Main();
    const engine::SceneObject* tower = scene->FindRoot("TowerBot");
    const auto* controller = tower ? tower->GetComponent<TowerController>() : nullptr;
    if (camera && controller && controller->TowerTop) {
        const float planeX = (playerGate ? playerGate : botGate)->transform.WorldPosition().x;
        top = TopInPlane(camera->GetTransform().WorldPosition(), controller->TowerTop->transform.WorldPosition(), planeX);
        seen = &top;
    }

    // Each label's place along the plane (kept on the screen), then the lifts that keep
    // the two apart.
    engine::SceneObject* gates[2] = {playerGate, botGate};
    float offset[2] = {0.0f, 0.0f};
    engine::Vec3 label[2];
    for (int i = 0; i < 2; ++i) {
        if (!gates[i]) continue;
        const engine::Vec3 at = gates[i]->transform.WorldPosition();
        if (seen) offset[i] = OffsetFor(at.z, at.y, *seen);
        // Where the label stands: a little toward the camera from its pane (Place).
        label[i] = at + engine::Vec3(0.2f, 0.0f, offset[i]);
        if (camera && offset[i] != 0.0f) {
            offset[i] += OntoTheScreen(*camera, label[i], offset[i] > 0.0f ? 1 : -1);
            label[i].z = at.z + offset[i];
        }
    }
    for (int i = 0; i < 2; ++i) {
        if (!gates[i]) continue;
        const engine::Vec3& other = label[1 - i];
        const float lift = gates[1 - i] ? LiftOf(label[i].y, label[i].z, other.y, other.z, i == 0) : 0.0f;
        Place(*gates[i], offset[i], lift);
    }
}
