// CameraShake: a short shake of the battle camera when a ball lands, its strength set
// by the kick (the ball's weight). It moves the camera object about its resting place
// and dies away within about a third of a second; with reduced motion it does nothing.
// Only the view moves: nothing of the game reads the camera but the bars that follow
// their anchors on screen.
#pragma once

#include "engine/core/Component.h"
#include "engine/math/MathTypes.h"

class CameraShake : public engine::ComponentBase<CameraShake> {
public:
    static inline CameraShake* Instance = nullptr;
    static constexpr float MaxStrength = 0.18f; // world units
    static constexpr float Duration = 0.35f;

    ~CameraShake() override;
    void Create() override;
    void Start() override;
    void Update() override;

    // Adds a shake of `strength` world units (capped at MaxStrength).
    void Kick(float strength);

private:
    engine::Vec3 rest{0.0f};
    float strength = 0.0f;
    float left = 0.0f;
};
