// FadingBurst: a shape that spreads from StartSize to EndSize and fades out over its
// life, then removes itself: the flat ring of a splash on the water, the white puff of a
// ball landing on a top. Flat keeps the object's height (a disc spreads sideways only).
#pragma once

#include "engine/core/Component.h"

class FadingBurst : public engine::ComponentBase<FadingBurst> {
public:
    float Lifetime = 0.7f;
    float StartSize = 0.3f;
    float EndSize = 1.8f;
    float StartAlpha = 220.0f;
    bool Flat = true;

    void Update() override;

private:
    float age = 0.0f;
};
