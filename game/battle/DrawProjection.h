// DrawProjection: the predicted flight of the next ball, drawn from the muzzle on the
// cannon's line. Every frame (shown or not) it walks the exact arc of the launch
// velocity under the world's vertical gravity, one point every timeBetweenPoints
// seconds while the time is below numPoints seconds, and stops at the first point that
// comes within 2 units of a collider on CollidableLayers; that point is the last drawn.
// It never shows or hides the line: the cannon does.
#pragma once

#include "engine/core/Component.h"
#include "engine/render/Gradient.h"

#include <cstdint>

namespace engine {
class LineRenderer;
}

class CannonController;

class DrawProjection : public engine::ComponentBase<DrawProjection> {
public:
    CannonController* cannonController = nullptr;
    engine::LineRenderer* lineRenderer = nullptr;
    int32_t numPoints = 50;
    float timeBetweenPoints = 0.1f;
    uint32_t CollidableLayers = 0;
    engine::Gradient gradient;

    void Create() override;
    void Update() override;
};
