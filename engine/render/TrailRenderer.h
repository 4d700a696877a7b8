// TrailRenderer: a ribbon left behind a moving object, Time seconds long, coloured by its
// gradient from the object (0) to the tail (1). The renderer samples the object's world
// position each drawn frame; headless runs keep no samples.
#pragma once

#include "engine/core/Component.h"
#include "engine/render/Gradient.h"

#include <deque>

namespace engine {

class TrailRenderer : public ComponentBase<TrailRenderer> {
public:
    struct Sample {
        Vec3 Position;
        double Time;
    };

    Gradient ColorGradient;
    float Time = 0.35f;
    float Width = 0.25f;
    std::deque<Sample> Samples; // renderer-owned history
};

} // namespace engine
