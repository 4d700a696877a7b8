// CannonGauges: makes a cannon's two bars read at a glance. Over the reload bar a green
// "READY" plate shows whenever the cannon can fire in a battle still played (the bar itself stays as the reload
// leaves it); the fever gauge is cut into five steps, one a normal shot, and glows with
// "BIG BALL!" over it when the next ball is big (pulsing unless motion is reduced).
#pragma once

#include "engine/core/Component.h"

namespace engine {
class Image;
class SceneObject;
} // namespace engine
class CannonController;

class CannonGauges : public engine::ComponentBase<CannonGauges> {
public:
    CannonController* Cannon = nullptr;
    engine::SceneObject* Ready = nullptr;
    engine::Image* FeverGlow = nullptr;
    engine::SceneObject* BigBall = nullptr;

    void Update() override;
};
