// Image: a picture (by resource path) or a plain coloured rectangle. A filled image
// shows only FillAmount of itself, from the left (horizontal) or the bottom (vertical).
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

    float FillAmount() const { return fillAmount; }
    void SetFillAmount(float amount) { fillAmount = std::clamp(amount, 0.0f, 1.0f); }

private:
    float fillAmount = 1.0f;
};

} // namespace engine
