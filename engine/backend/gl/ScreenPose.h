// ScreenPose: where an object's subtree is drawn on the screens, and its tint, composed
// down the walk from a canvas: p' = Scale * p + Offset (pressed buttons and popping
// labels scale their subtree about their own centre). UiPass draws with it and
// FrameSignature describes the frame with it, so the two cannot disagree on a pose.
#pragma once

#include "engine/math/MathTypes.h"
#include "engine/ui/RectTransform.h"

namespace engine {
class SceneObject;
}

namespace engine::backend {

struct ScreenPose {
    float Scale = 1.0f;
    Vec2 Offset{0.0f};
    float Alpha = 1.0f;
    float Shade = 1.0f;
    // The fill image of the slider being drawn, and the share it covers.
    const SceneObject* SliderFill = nullptr;
    float FillShare = 1.0f;

    Vec2 Map(Vec2 p) const { return p * Scale + Offset; }
    Rect Map(const Rect& r) const { return {Map(r.Min), Map(r.Max)}; }
    void ScaleAbout(Vec2 centre, float factor);
    // Adds the object's own animator clip and button state (`rect` is its world rect).
    // False when its clip hides it, and with it its subtree.
    bool Enter(const SceneObject& object, const Rect& rect);
};

} // namespace engine::backend
