// Slider: a value within [MinValue, MaxValue], always kept in range; changing a bound
// clamps the value again. Its fill is an object whose Image the renderer draws over the
// share of the bar that the value covers: the child "Fill Area/Fill", found in Create
// (so a spawned copy finds its own). A slider with no fill image is drawn as a dark
// track with a FillColor share.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/ObjectHandle.h"
#include "engine/math/MathTypes.h"

#include <algorithm>

namespace engine {

class SceneObject;

class Slider : public ComponentBase<Slider> {
public:
    // The share's colour when the slider has no fill image.
    Color32 FillColor{89, 204, 102, 255};

    float MinValue() const { return minValue; }
    float MaxValue() const { return maxValue; }
    float Value() const { return value; }

    void SetMaxValue(float v) {
        maxValue = v;
        SetValue(value);
    }
    void SetValue(float v) { value = std::clamp(v, minValue, std::max(minValue, maxValue)); }
    // Share of the bar covered, in [0, 1].
    float NormalizedValue() const { return maxValue > minValue ? (value - minValue) / (maxValue - minValue) : 0.0f; }

    // The fill's object, or null when there is none (or it is gone).
    SceneObject* FillObject() const { return fill.Get(); }

    void Create() override;

private:
    float minValue = 0.0f;
    float maxValue = 1.0f;
    float value = 0.0f;
    ObjectHandle fill;
};

} // namespace engine
