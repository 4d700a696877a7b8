// SplashWatcher: a miss shows where it went. Every ball still in flight (tagged
// "CannonBall", so not counted by a tower) that comes down to the water makes a splash
// there, once: a ring that spreads and fades and a spray of drops. It only watches the
// balls; the splash draws from the effects' own generator.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/ObjectHandle.h"
#include "engine/math/MathTypes.h"

#include <vector>

class SplashWatcher : public engine::ComponentBase<SplashWatcher> {
public:
    static constexpr int Drops = 9;
    float WaterLevel = -3.5f;

    void Update() override;
    int SplashCount() const { return splashes; }

private:
    void Splash(const engine::Vec3& at);

    std::vector<engine::ObjectHandle> splashed;
    int splashes = 0;
};
