// WorldText: a text label placed in the world, facing the camera ("+1", the gates' "x3").
#pragma once

#include "engine/core/Component.h"
#include "engine/math/MathTypes.h"

#include <string>

namespace engine {

class WorldText : public ComponentBase<WorldText> {
public:
    std::string Text;
    Color32 Color{255, 255, 255, 255};
    float Size = 1.0f; // world units of a capital letter's height
};

} // namespace engine
