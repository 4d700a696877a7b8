// AnimatedTexture: scrolls the main texture of its object's own material at a constant
// speed (texture-offset units per second). The offset is never wrapped: the texture
// repeats, so only its fractional part shows.
#pragma once

#include "engine/core/Component.h"

class AnimatedTexture : public engine::ComponentBase<AnimatedTexture> {
public:
    float SpeedX = 0.0f;
    float SpeedY = 0.0f;
    float CurrentX = 0.0f;
    float CurrentY = 0.0f;

    void Start() override;
    void Update() override;
};
