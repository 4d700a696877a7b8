// Text: a screen-space text label.
#pragma once

#include "engine/core/Component.h"
#include "engine/math/MathTypes.h"
#include "engine/text/TextAlign.h"

#include <string>

namespace engine {

class Text : public ComponentBase<Text> {
public:
    std::string text;
    Color32 Color{255, 255, 255, 255};
    float FontSize = 64.0f; // reference pixels
    TextAlign Align = TextAlign::Center;
    bool Outline = true;    // a dark rim keeps light text legible over the field
    // One line that shrinks to fit its box (down to MinFontSize, then cut with an
    // ellipsis), for texts whose length the game does not choose: nicknames.
    bool ShrinkToFit = false;
    float MinFontSize = 0.0f;
};

} // namespace engine
