// Slider: a value within [MinValue, MaxValue], always kept in range; changing a bound
// clamps the value again. The fill is the child "Fill Area/Fill" (an Image), drawn over
// the share of the bar that the value covers.
#pragma once

#include "engine/core/Component.h"

#include <algorithm>

namespace engine {

class Slider : public ComponentBase<Slider> {
public:
    float MinValue() const { return minValue; }
    float MaxValue() const { return maxValue; }
    float Value() const { return value; }

    void SetMinValue(float v) {
        minValue = v;
        SetValue(value);
    }
    void SetMaxValue(float v) {
        maxValue = v;
        SetValue(value);
    }
    void SetValue(float v) { value = std::clamp(v, minValue, std::max(minValue, maxValue)); }
    // Share of the bar covered, in [0, 1].
    float NormalizedValue() const { return maxValue > minValue ? (value - minValue) / (maxValue - minValue) : 0.0f; }

private:
    float minValue = 0.0f;
    float maxValue = 1.0f;
    float value = 0.0f;
};

} // namespace engine
