// UiInputState: the widget a press landed on (UiInput.h) and the input field that has the
// keyboard (InputField.h). Private to its folder; held and bound by the EngineContext.
#pragma once

#include "engine/core/ObjectHandle.h"

namespace engine {

class InputField;

struct UiInputState {
    ObjectHandle PressedWidget;
    // Mirrors a live component: the field clears it when it leaves its scene.
    InputField* FocusedField = nullptr;
};

} // namespace engine
