// UiInput: routes this frame's pointer to the widgets. A press picks the topmost active
// button or input field under the pointer (later in scene order is on top); its release
// presses the button only if the pointer is still over it. A release elsewhere takes the
// keyboard focus away from the input field.
#pragma once

#include "engine/math/MathTypes.h"

#include <string>

namespace engine {

class Scene;
class SceneObject;

class UiInput {
public:
    // Called once per frame after Input::Poll, before the updates.
    static void Process(Scene& scene);
    // The topmost interactive widget object under a screen point, or null.
    static SceneObject* WidgetAt(Scene& scene, const Vec2& point);
    // The first active object of that name that has a rectangle (scene order), or null.
    static SceneObject* FindActiveWidget(Scene& scene, const std::string& name);
};

} // namespace engine
