// SplashWatcher: a miss shows where it went, at once. Every ball still in flight (tagged
// "CannonBall", so not counted by a tower) that comes down to the water makes a splash
// there, once: a ring that spreads and fades and a spray of drops; where a tower stands
// between the camera and that water, a plume of spray rises high enough to be seen over
// the tower's top. A ball that strikes something solid above the water (a tower's face,
// a plinth) throws a puff of dust there, once. It only watches the balls; the effects
// draw from their own generator.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/ObjectHandle.h"
#include "engine/math/MathTypes.h"

#include <cstdint>
#include <unordered_map>

class SplashWatcher : public engine::ComponentBase<SplashWatcher> {
public:
    static constexpr int Drops = 9;
    // A change of a ball's velocity within one frame beyond what gravity gives it, in
    // units per second, that counts as striking something.
    static constexpr float StrikeSpeedChange = 2.5f;
    float WaterLevel = -3.5f;

    void Update() override;
    int SplashCount() const { return splashes; }
    int PuffCount() const { return puffs; }
    // The height of the last splash's plume above the water (0: the splash was in view).
    float LastPlumeHeight() const { return lastPlume; }

private:
    struct Watched {
        engine::ObjectHandle Ball;
        engine::Vec3 Velocity{0.0f};
        bool Splashed = false;
        bool Puffed = false;
    };

    void Splash(const engine::Vec3& at);
    void Puff(const engine::Vec3& at);
    float PlumeHeight(const engine::Vec3& at) const;

    // By the ball's handle: a crowded frame holds hundreds of balls.
    std::unordered_map<uint64_t, Watched> watched;
    int splashes = 0;
    int puffs = 0;
    float lastPlume = 0.0f;
};
