// ClipPose: what an Animator's clip does to its object at this moment. The clips are the
// renderer's own:
//   "Floating": rises one unit (a world unit, or FloatingRisePixels on a canvas) with an
//               ease-out and fades out, over 1 s;
//   "Play":     pops (scale 0.5 -> 1.2 -> 1 in the first 0.3 s), holds, and fades out by 1.2 s.
// An object with an Animator that has played no clip yet is hidden (its label waits for
// its trigger), and so is one whose clip has finished. An unknown clip changes nothing.
#pragma once

namespace engine {

class Animator;

struct ClipPose {
    bool Visible = true;
    float Alpha = 1.0f;
    float Scale = 1.0f;
    float Rise = 0.0f; // in units (0..1)

    static constexpr float FloatingDuration = 1.0f;
    static constexpr float PlayDuration = 1.2f;
    static constexpr float FloatingRisePixels = 120.0f;

    // The pose of an object under `animator` (null: no animator, the identity pose).
    static ClipPose Of(const Animator* animator);
    // The pose of a clip `time` seconds after it began.
    static ClipPose Evaluate(const char* clip, double time);
};

} // namespace engine
