// PressFeedback: a widget that answers the finger. While its button is held (or, for a
// prompt that the whole screen takes, while the pointer is down), it sinks: a little
// smaller, lower and darker. With Breathe it swells and shrinks gently while idle (PLAY),
// unless motion is reduced. It changes only the widget's look: its size, its caption's
// size and its colour, back to the built values when let go.
#pragma once

#include "engine/core/Component.h"
#include "engine/math/MathTypes.h"

namespace engine {
class Button;
class Image;
class RectTransform;
class Text;
} // namespace engine

class PressFeedback : public engine::ComponentBase<PressFeedback> {
public:
    static constexpr float PressedScale = 0.93f;
    static constexpr float PressedDrop = 8.0f; // reference pixels
    bool Breathe = false;

    void Start() override;
    void Update() override;
    bool Pressed() const { return pressed; }

private:
    engine::Button* button = nullptr;
    engine::RectTransform* rect = nullptr;
    engine::Image* image = nullptr;
    engine::Text* caption = nullptr;
    engine::Vec2 size{0.0f};
    engine::Vec2 position{0.0f};
    engine::Color32 color{255, 255, 255, 255};
    float fontSize = 0.0f;
    bool pressed = false;
};
