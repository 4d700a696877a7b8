#include "engine/ui/UiLayout.h"

#include "engine/core/Scene.h"
#include "engine/core/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {
Rect CanvasRect(const SceneObject& object) {
    Rect r{{0.0f, 0.0f}, {Screen::Width(), Screen::Height()}};
    const auto* canvas = object.GetComponent<Canvas>();
    if (canvas && canvas->SafeAreaAware) {
        const SafeArea& s = Screen::Insets();
        r.Min += Vec2(s.Left, s.Bottom);
        r.Max -= Vec2(s.Right, s.Top);
    }
    return r;
}

// One pass from the roots down: each rectangle is placed from its parent's rectangle and
// world matrix, handed down, so the layout costs one visit per object.
void Place(SceneObject& object, const Mat4* parentWorld, const Rect* parentRect) {
    auto* rect = object.GetComponent<RectTransform>();
    if (!rect) {
        const Mat4 world = parentWorld ? *parentWorld * object.transform.LocalMatrix() : object.transform.LocalMatrix();
        for (const auto& child : object.Children()) Place(*child, &world, nullptr);
        return;
    }
    const Rect parent = parentRect ? *parentRect : CanvasRect(object);
    const Vec2 parentSize = parent.Size();
    const Vec2 anchorLow = parent.Min + rect->AnchorMin * parentSize;
    const Vec2 anchorHigh = parent.Min + rect->AnchorMax * parentSize;
    const Vec2 reference = anchorLow + (anchorHigh - anchorLow) * rect->Pivot;
    const Vec2 origin = parentWorld ? Vec2((*parentWorld)[3]) : Vec2(0.0f);
    object.transform.SetAnchorShift(Vec3(reference - origin, 0.0f));

    const Mat4 world = parentWorld ? *parentWorld * object.transform.LocalMatrix() : object.transform.LocalMatrix();
    const Vec2 size = (rect->AnchorMax - rect->AnchorMin) * parentSize + rect->SizeDelta;
    Rect own;
    own.Min = Vec2(world[3]) - size * rect->Pivot;
    own.Max = own.Min + size;
    for (const auto& child : object.Children()) Place(*child, &world, &own);
}
} // namespace

void UiLayout::ApplyTree(SceneObject& object) {
    SceneObject* parent = object.Parent();
    if (!parent) {
        Place(object, nullptr, nullptr);
        return;
    }
    const Mat4 parentWorld = parent->transform.WorldMatrix();
    const auto* parentRect = parent->GetComponent<RectTransform>();
    const Rect rect = parentRect ? parentRect->WorldRect() : Rect{};
    Place(object, &parentWorld, parentRect ? &rect : nullptr);
}

void UiLayout::Apply(Scene& scene) {
    // Only screens carry rectangles; the battle field's objects need no layout.
    for (const auto& root : scene.Roots())
        if (root->GetComponent<RectTransform>()) Place(*root, nullptr, nullptr);
}

} // namespace engine
