// PreviewOutline: a dark edge around the player's aim preview, so that its light colours
// stand apart from the yellow tower behind them and from the opponent's preview. It is a
// second, wider line on a child of the cannon that follows the preview's points each
// frame (after the preview has walked them), pushed a little away from the camera along
// each point's line of sight: it covers the same pixels, shows only past the preview's
// edges, and sorts behind it. It is shown exactly while the preview is.
#pragma once

#include "engine/core/Component.h"
#include "engine/render/Gradient.h"

namespace engine {
class LineRenderer;
}

class PreviewOutline : public engine::ComponentBase<PreviewOutline> {
public:
    engine::LineRenderer* Preview = nullptr;
    float WidthFactor = 1.8f;
    float PushBack = 0.05f; // world units, along the line of sight
    engine::Color32 Color{18, 22, 58, 255};

    void Start() override;
    void Update() override;

private:
    engine::LineRenderer* outline = nullptr;
};
