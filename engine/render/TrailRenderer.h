// TrailRenderer: a ribbon left behind a moving object, Time seconds long, coloured by its
// gradient from the object (0) to the tail (1). The engine samples the object's world
// position once a frame, before render (RecordAll, in the frame's late step), so a
// trail is the same whether frames are drawn or not; the renderer only reads it.
// A trail that missed a frame (its object inactive, or the trail disabled) or whose
// object jumped further than TeleportDistance starts afresh, so it never bridges a gap.
#pragma once

#include "engine/core/Component.h"
#include "engine/render/Gradient.h"

#include <cstdint>
#include <deque>

namespace engine {

class Scene;
class SceneObject;

class TrailRenderer : public ComponentBase<TrailRenderer> {
public:
    struct Sample {
        Vec3 Position;
        double Time;
    };
    // A jump further than this between two frames is a move, not a flight.
    static constexpr float TeleportDistance = 25.0f;

    Gradient ColorGradient;
    float Time = 0.35f;
    float Width = 0.25f;

    TrailRenderer() = default;
    // A copy (Spawn) takes the settings, not the original's history.
    TrailRenderer(const TrailRenderer& other)
        : ComponentBase(other), ColorGradient(other.ColorGradient), Time(other.Time), Width(other.Width) {}

    // Newest first; none older than Time seconds at the last sampling.
    const std::deque<Sample>& Samples() const { return samples; }
    // Samples the object's world position at game time `now` (frame `frame`).
    void Record(double now, int64_t frame);
    // Whether a root object is a screen; the UI, above this folder, knows.
    using ScreenTest = bool (*)(const SceneObject& root);
    // Samples every enabled trail on an active object of the scene, off its screens.
    static void RecordAll(const Scene& scene, double now, int64_t frame, ScreenTest isScreen);

    void Attached() override;
    void Detached() override;

private:
    std::deque<Sample> samples;
    int64_t lastFrame = -1;
};

} // namespace engine
