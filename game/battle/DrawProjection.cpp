// DrawProjection: the arc walk and its overlap queries.
#include "game/battle/DrawProjection.h"

#include "engine/core/SceneObject.h"
#include "engine/physics/Physics.h"
#include "engine/render/LineRenderer.h"
#include "engine/ui/Image.h"
#include "game/battle/CannonController.h"

#include <vector>

namespace {
constexpr engine::Color32 PlayerPreviewColor{255, 127, 127, 255};
constexpr float ObstacleRadius = 2.0f;
} // namespace

void DrawProjection::Create() {
    cannonController = Object().GetComponent<CannonController>();
    lineRenderer = Object().GetComponent<engine::LineRenderer>();
}

void DrawProjection::Update() {
    const CannonController& cannon = *cannonController;
    engine::Color32 start = cannon.IsBot ? CannonController::BotColor : PlayerPreviewColor;
    if (cannon.IsFever()) start = CannonController::FeverColor;
    gradient.SetKeys({{start, 0.0f}, {engine::White, 1.0f}}, {{255.0f, 0.0f}, {18.0f, 1.0f}});
    lineRenderer->ColorGradient = gradient;
    lineRenderer->PositionCount = numPoints;

    std::vector<engine::Vec3> points;
    const engine::Vec3 p0 = cannon.ShotPoint->transform.WorldPosition();
    const engine::Vec3 v = cannon.ShotPoint->transform.Up() * cannon.BlastPower;
    if (numPoints >= 1) {
        const float end = static_cast<float>(numPoints);
        for (float t = 0.0f; t < end; t += timeBetweenPoints) {
            const float g = engine::Physics::Gravity.y;
            const engine::Vec3 point(p0.x + v.x * t, p0.y + t * v.y + t * (t * (g * 0.5f)), p0.z + v.z * t);
            points.push_back(point);
            if (engine::Physics::CheckSphere(point, ObstacleRadius, CollidableLayers)) {
                lineRenderer->PositionCount = static_cast<int>(points.size());
                break;
            }
            // A step that does not move time forward would walk for ever: one point only.
            if (!(timeBetweenPoints > 0.0f)) break;
        }
    }
    lineRenderer->SetPositions(std::move(points));
}
