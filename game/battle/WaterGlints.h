// WaterGlints: the sun's glints on the open sea: a few small soft spots of light lying on
// the water, each brightening and fading over a second or two, then showing again
// elsewhere in the field. Their places and rhythms come from a sequence of their own, so
// they leave every other generator alone and a run repeats. With reduced motion they
// stand still at half strength. Only for the eye.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/ObjectHandle.h"
#include "engine/core/RandomStream.h"
#include "engine/math/MathTypes.h"

#include <vector>

class WaterGlints : public engine::ComponentBase<WaterGlints> {
public:
    static constexpr int Count = 14;
    float WaterLevel = -3.5f;
    // The stretch of sea they show on, in world x and z.
    engine::Vec2 Min{-15.0f, -9.0f}, Max{9.0f, 7.0f};

    void Start() override;
    void Update() override;

private:
    struct Glint {
        engine::ObjectHandle Object;
        float Age = 0.0f, Life = 1.0f, Size = 0.2f;
    };
    void Place(Glint& glint);

    std::vector<Glint> glints;
    engine::RandomStream sequence{0x9E3779B9u};
};
