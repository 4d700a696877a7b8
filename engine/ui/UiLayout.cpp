#include "engine/ui/UiLayout.h"

#include "engine/core/Scene.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void UiLayout::ApplyTree(SceneObject& object) {
    if (auto* rect = object.GetComponent<RectTransform>()) {
        const Vec2 shift = rect->ComputeAnchorShift();
        object.transform.AnchorShift = Vec3(shift, 0.0f);
    }
    for (const auto& child : object.Children()) ApplyTree(*child);
}

void UiLayout::Apply(Scene& scene) {
    for (const auto& root : scene.Roots()) ApplyTree(*root);
}

} // namespace engine
