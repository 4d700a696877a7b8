// SplashWatcher: a miss shows where it went, at once. Every ball still in flight (tagged
// "CannonBall", so not counted by a tower) that comes down to the water makes a splash
// there, once: a ring that spreads and fades and a spray of drops; where a tower stands
// between the camera and that water, a plume of spray rises high enough to be seen over
// the tower's top. A ball that strikes something solid above the water (a tower's face,
// a plinth) throws a puff of dust there, once. Where that place is out of view (a shot
// turned far aside, or behind the camera), a splash shows at the view's edge toward it,
// on the sea there. It only watches the balls; the effects draw from their own
// generator.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/ObjectHandle.h"
#include "engine/math/MathTypes.h"

#include <cstdint>
#include <vector>

class SplashWatcher : public engine::ComponentBase<SplashWatcher> {
public:
    static constexpr int Drops = 9;
    // A change of a ball's velocity within one frame beyond what gravity gives it, in
    // units per second, that counts as striking something.
    static constexpr float StrikeSpeedChange = 2.5f;
    float WaterLevel = -3.5f;

    SplashWatcher() = default;
    // A copy (Spawn) takes the settings, not the balls this one has seen.
    SplashWatcher(const SplashWatcher& other) : ComponentBase(other), WaterLevel(other.WaterLevel) {}

    void Update() override;
    int SplashCount() const { return splashes; }
    int PuffCount() const { return puffs; }
    // The height of the last splash's plume above the water (0: the splash was in view).
    float LastPlumeHeight() const { return lastPlume; }
    // How many misses ended out of view, and where the last one's marker splashed (in
    // the world).
    int MarkerCount() const { return markers; }
    engine::Vec3 LastMarker() const { return lastMarker; }

    // How far inside the view's edges a marker's middle stays (reference pixels; the
    // top's more, clear of the HUD's cards), and its distance in front of the camera
    // where the edge shows no sea.
    static constexpr float MarkerDepth = 5.0f;
    static constexpr float MarkerInset = 100.0f;
    static constexpr float MarkerInsetTop = 320.0f;

private:
    struct Watched {
        uint64_t Key = 0; // the ball's handle's
        engine::ObjectHandle Ball;
        engine::Vec3 Velocity{0.0f};
        bool Splashed = false;
        bool Puffed = false;
    };

    void Splash(const engine::Vec3& at);
    void Spray(const engine::Vec3& at, float plume);
    void Puff(const engine::Vec3& at);
    float PlumeHeight(const engine::Vec3& at) const;
    void MarkIfOffScreen(const engine::Vec3& at);

    // Sorted by the ball's handle, so that a crowded frame's hundreds of balls are each
    // found in a few steps (with far less code than a hash map).
    std::vector<Watched> watched;
    int splashes = 0;
    int puffs = 0;
    float lastPlume = 0.0f;
    int markers = 0;
    engine::Vec3 lastMarker{0.0f};
};
