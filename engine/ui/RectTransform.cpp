#include "engine/ui/RectTransform.h"

#include "engine/core/Scene.h"
#include "engine/core/Screen.h"
#include "engine/ui/Canvas.h"

#include <cstring>

namespace engine {

namespace {
Rect CanvasRect(const Canvas* canvas) {
    Rect r{{0.0f, 0.0f}, {Screen::Width(), Screen::Height()}};
    if (canvas && canvas->SafeAreaAware()) {
        const SafeArea& s = Screen::Insets();
        r.Min += Vec2(s.Left, s.Bottom);
        r.Max -= Vec2(s.Right, s.Top);
    }
    return r;
}
} // namespace

void RectTransform::Write(Vec2& field, const Vec2& value) {
    if (std::memcmp(&field, &value, sizeof(Vec2)) == 0) return;
    field = value;
    if (HasObject()) Object().RecordChange(SceneChange::Layout);
}

void RectTransform::Attached() { Object().RecordChange(SceneChange::Layout); }
void RectTransform::Detached() { Object().RecordChange(SceneChange::Layout); }

Vec2 RectTransform::AnchoredPosition() const { return Vec2(GetTransform().LocalPosition()); }

void RectTransform::SetAnchoredPosition(const Vec2& p) {
    Transform& transform = GetTransform();
    transform.SetLocalPosition({p.x, p.y, transform.LocalPosition().z});
}

Rect RectTransform::ParentRect() const {
    const SceneObject* parent = Object().Parent();
    if (parent) {
        if (const auto* prt = parent->GetComponent<RectTransform>()) return prt->WorldRect();
    }
    return CanvasRect(Object().GetComponent<Canvas>());
}

Rect RectTransform::WorldRect() const {
    const Rect parent = ParentRect();
    const Vec2 parentSize = parent.Size();
    const Vec2 size = (anchorMax - anchorMin) * parentSize + sizeDelta;
    // The pivot sits at the world position of the transform (x, y).
    const Vec2 pivotPoint = Vec2(GetTransform().WorldPosition());
    Rect r;
    r.Min = pivotPoint - size * pivot;
    r.Max = r.Min + size;
    return r;
}

Vec2 RectTransform::ComputeAnchorShift() const {
    const SceneObject* parent = Object().Parent();
    const Rect parentRect = ParentRect();
    const Vec2 parentSize = parentRect.Size();
    // Anchor reference point: the anchors' span, at the pivot's fraction.
    const Vec2 anchorLow = parentRect.Min + anchorMin * parentSize;
    const Vec2 anchorHigh = parentRect.Min + anchorMax * parentSize;
    const Vec2 reference = anchorLow + (anchorHigh - anchorLow) * pivot;
    // The transform's local position is relative to the parent's pivot point (for a UI
    // parent) or the screen origin (for a root); the shift moves it to the reference.
    Vec2 origin{0.0f};
    if (parent) origin = Vec2(parent->transform.WorldPosition());
    return reference - origin;
}

Vec2 RectTransform::OffsetMin() const {
    const Rect parentRect = ParentRect();
    const Vec2 anchorLow = parentRect.Min + anchorMin * parentRect.Size();
    return WorldRect().Min - anchorLow;
}

void RectTransform::SetOffsetMinX(float x) {
    const float delta = x - OffsetMin().x;
    Transform& transform = GetTransform();
    transform.SetLocalPosition(transform.LocalPosition() + Vec3(delta, 0.0f, 0.0f));
}

} // namespace engine
