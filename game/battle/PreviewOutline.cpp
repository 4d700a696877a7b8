#include "game/battle/PreviewOutline.h"

#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"

#include <vector>

void PreviewOutline::Start() {
    outline = Object().GetComponent<engine::LineRenderer>();
    if (!outline) return;
    // Fades along its length as the preview does, but less, so that the edge still shows
    // where the preview has faded over the far tower.
    const engine::GradientColorKey colors[] = {{Color, 0.0f}, {Color, 1.0f}};
    const engine::GradientAlphaKey alphas[] = {{220.0f, 0.0f}, {110.0f, 1.0f}};
    outline->ColorGradient.SetKeys({std::begin(colors), std::end(colors)}, {std::begin(alphas), std::end(alphas)});
}

void PreviewOutline::Update() {
    if (!outline || !Preview) return;
    outline->Enabled = Preview->Enabled;
    if (!outline->Enabled) return;
    outline->Width = Preview->Width * WidthFactor;
    outline->PositionCount = Preview->PositionCount;
    const engine::Camera* camera = engine::Camera::Main();
    const engine::Vec3 eye = camera ? camera->GetTransform().WorldPosition() : engine::Vec3(0.0f);
    // The last frame's buffer, refilled: no allocation once it has grown.
    std::vector<engine::Vec3> points = std::move(outline->Positions);
    points.clear();
    for (const engine::Vec3& p : Preview->Positions) {
        const engine::Vec3 sight = p - eye;
        const float distance = glm::length(sight);
        points.push_back(camera && distance > 1e-4f ? p + sight * (PushBack / distance) : p);
    }
    outline->SetPositions(std::move(points));
}
