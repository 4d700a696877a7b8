// UiLayout: places every RectTransform of the scene relative to its parent's rectangle
// (parents first). Run each frame before the updates and again before drawing.
#pragma once

namespace engine {

class Scene;
class SceneObject;

class UiLayout {
public:
    static void Apply(Scene& scene);
    static void ApplyTree(SceneObject& object);
};

} // namespace engine
