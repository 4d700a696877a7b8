#include "engine/backend/gl/ScreenPose.h"

#include "engine/core/SceneObject.h"
#include "engine/render/Animator.h"
#include "engine/render/ClipPose.h"
#include "engine/ui/Button.h"

namespace engine::backend {

void ScreenPose::ScaleAbout(Vec2 centre, float factor) {
    // Compose: first scale about the (unmapped) centre, then the current mapping.
    Offset += centre * (1.0f - factor) * Scale;
    Scale *= factor;
}

bool ScreenPose::Enter(const SceneObject& object, const Rect& rect) {
    if (const auto* animator = object.GetComponent<Animator>(); animator && animator->Enabled) {
        const ClipPose pose = ClipPose::Of(animator);
        if (!pose.Visible) return false;
        Alpha *= pose.Alpha;
        Offset += Vec2(0.0f, pose.Rise * ClipPose::FloatingRisePixels) * Scale;
        ScaleAbout(rect.Center(), pose.Scale);
    }
    if (const auto* button = object.GetComponent<Button>(); button && button->Enabled) {
        if (!button->Interactable) {
            Shade *= 0.75f;
        } else if (button->IsHeld()) {
            Shade *= 0.85f;
            ScaleAbout(rect.Center(), 0.95f);
        }
    }
    return true;
}

} // namespace engine::backend
