// Image: a picture (by resource path) or a plain coloured rectangle. A filled image
// shows only FillAmount of itself, from the left (horizontal) or the bottom (vertical).
// A plain rectangle may shade vertically instead of being one colour: Color at its top,
// GradientBottom at its bottom, mixed by the height share raised to GradientPower (see
// VerticalGradient); it has square corners and costs one layer of fill.
#pragma once

#include "engine/core/Component.h"
#include "engine/math/MathTypes.h"

#include <algorithm>
#include <string>

namespace engine {

enum class ImageType { Simple, Filled };
enum class FillMethod { Horizontal, Vertical };

class Image : public ComponentBase<Image> {
public:
    std::string SpritePath; // empty: a plain rectangle of Color
    Color32 Color{255, 255, 255, 255};
    ImageType Type = ImageType::Simple;
    FillMethod Fill = FillMethod::Horizontal;
    float CornerRadius = 0.0f; // reference pixels, for plain rectangles
    bool PreserveAspect = true;
    bool Gradient = false;
    Color32 GradientBottom{255, 255, 255, 0};
    float GradientPower = 1.0f;

    float FillAmount() const { return fillAmount; }
    void SetFillAmount(float amount) { fillAmount = std::clamp(amount, 0.0f, 1.0f); }

private:
    float fillAmount = 1.0f;
};

} // namespace engine
