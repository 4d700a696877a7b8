// DragHint: the tutorial's moving hand. A dot (the fingertip) presses at the start of a
// track, slides along it as a drag does, lifts at the end (where the ball would fire)
// and starts again, every Period seconds. The arrow under it shows the direction. It is
// motion that teaches, not decoration, so it keeps moving with reduced motion.
#pragma once

#include "engine/core/Component.h"
#include "engine/math/MathTypes.h"

namespace engine {
class Image;
class RectTransform;
} // namespace engine

class DragHint : public engine::ComponentBase<DragHint> {
public:
    static constexpr float Period = 2.0f;
    engine::RectTransform* Hand = nullptr;
    engine::Image* HandImage = nullptr;
    engine::Vec2 From{0.0f};
    engine::Vec2 To{0.0f};

    void Update() override;
};
