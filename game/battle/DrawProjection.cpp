// DrawProjection: the arc walk and its overlap queries.
#include "game/battle/DrawProjection.h"

#include "engine/core/SceneObject.h"
#include "engine/math/Arc.h"
#include "engine/physics/Physics.h"
#include "engine/render/LineRenderer.h"
#include "engine/ui/Image.h"
#include "game/battle/CannonController.h"

#include <algorithm>
#include <iterator>
#include <span>
#include <vector>

namespace {
constexpr engine::Color32 PlayerPreviewColor{255, 127, 127, 255};
constexpr float ObstacleRadius = 2.0f;
// The walk asks physics about a batch of points at a time, so the statics near them are
// gathered once per batch. The first batch is small, since a preview aimed at the other
// tower mostly stops within its first dozen points (9 to 11 in an autoplayed battle);
// each next one is twice as long, up to a cap, so a walk that meets nothing asks a few
// times over its whole length.
constexpr size_t FirstBatch = 16;
constexpr size_t LongestBatch = 256;
} // namespace

void DrawProjection::Create() {
    cannonController = Object().GetComponent<CannonController>();
    lineRenderer = Object().GetComponent<engine::LineRenderer>();
}

void DrawProjection::Update() {
    const CannonController& cannon = *cannonController;
    engine::Color32 start = cannon.IsBot ? CannonController::BotColor : PlayerPreviewColor;
    if (cannon.IsFever()) start = CannonController::FeverColor;
    // Set anew only when it changes (the fever colour comes and goes): building the key
    // lists costs two allocations, and a frame in the browser pays dearly for those.
    const engine::GradientColorKey colors[] = {{start, 0.0f}, {engine::White, 1.0f}};
    const engine::GradientAlphaKey alphas[] = {{255.0f, 0.0f}, {18.0f, 1.0f}};
    if (!std::equal(std::begin(colors), std::end(colors), gradient.ColorKeys.begin(), gradient.ColorKeys.end()) ||
        !std::equal(std::begin(alphas), std::end(alphas), gradient.AlphaKeys.begin(), gradient.AlphaKeys.end()))
        gradient.SetKeys({std::begin(colors), std::end(colors)}, {std::begin(alphas), std::end(alphas)});
    lineRenderer->ColorGradient = gradient;
    lineRenderer->PositionCount = numPoints;

    // The last frame's buffer, refilled: no allocation once it has grown.
    std::vector<engine::Vec3> points = std::move(lineRenderer->Positions);
    points.clear();
    const engine::Vec3 p0 = cannon.ShotPoint->transform.WorldPosition();
    const engine::Vec3 v = cannon.ShotPoint->transform.Up() * cannon.BlastPower;
    // Only gravity's vertical part bends the preview: a sideways gravity bends the ball alone.
    const engine::Vec3 g(0.0f, engine::Physics::Gravity().y, 0.0f);
    const float end = static_cast<float>(numPoints);
    float t = 0.0f;
    bool more = numPoints >= 1;
    size_t asked = 0; // points already asked about
    size_t batchSize = FirstBatch;
    while (more) {
        for (size_t k = 0; more && k < batchSize; ++k) {
            points.push_back(engine::Arc::PointAt(p0, v, g, t));
            // A step that does not move time forward would walk for ever: one point only.
            more = timeBetweenPoints > 0.0f && (t += timeBetweenPoints) < end;
        }
        const std::span<const engine::Vec3> batch(points.data() + asked, points.size() - asked);
        const int hit = engine::Physics::FirstSphereHit(batch, ObstacleRadius, CollidableLayers);
        if (hit >= 0) {
            // The first point near something is the last one drawn.
            points.resize(asked + static_cast<size_t>(hit) + 1);
            lineRenderer->PositionCount = static_cast<int>(points.size());
            break;
        }
        asked = points.size();
        batchSize = std::min(2 * batchSize, LongestBatch);
    }
    lineRenderer->SetPositions(std::move(points));
}
