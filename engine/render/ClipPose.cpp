/*
 * Computes a clip's pose from its elapsed time alone, keeping no state between calls. Of handles a
 * missing or unplayed animator, then leaves the timing to Evaluate.
 */
#include "engine/render/ClipPose.h"

#include "engine/render/Animator.h"

#include <algorithm>
#include <cstring>

namespace engine {

namespace {
// Eases in and out, and holds `to` once t passes 1.
float Smooth(float from, float to, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    t = t * t * (3.0f - 2.0f * t);
    return from + (to - from) * t;
}
ClipPose Hidden() {
    ClipPose p;
    p.Visible = false;
    p.Alpha = 0.0f;
    return p;
}
} // namespace

ClipPose ClipPose::Of(const Animator* animator) {
    if (!animator) return {};
    if (animator->CurrentClip().empty() || animator->ClipTime() < 0.0) return Hidden();
    return Evaluate(animator->CurrentClip().c_str(), animator->ClipTime());
}

ClipPose ClipPose::Evaluate(const char* clip, double time) {
    const float t = static_cast<float>(std::max(0.0, time));
    ClipPose pose;
    if (std::strcmp(clip, "Floating") == 0) {
        if (t >= FloatingDuration) return Hidden();
        const float u = t / FloatingDuration;
        // Halfway through, u = 0.5 gives a rise of 0.75.
        pose.Rise = 1.0f - (1.0f - u) * (1.0f - u);
        pose.Alpha = u < 0.4f ? 1.0f : 1.0f - (u - 0.4f) / 0.6f;
    } else if (std::strcmp(clip, "Play") == 0) {
        if (t >= PlayDuration) return Hidden();
        // The second ramp ends at 0.3 s; Smooth's clamp then holds the scale at 1. Alpha is 0.5 at
        // 1.0 s.
        pose.Scale = t < 0.15f ? Smooth(0.5f, 1.2f, t / 0.15f) : Smooth(1.2f, 1.0f, (t - 0.15f) / 0.15f);
        pose.Alpha = t < 0.8f ? 1.0f : 1.0f - (t - 0.8f) / (PlayDuration - 0.8f);
    }
    return pose;
}

} // namespace engine
