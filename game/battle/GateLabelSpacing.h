// GateLabelSpacing: both sides' gates slide in one plane and may pass over each other,
// and their labels sit in the middle of their panes. While the two labels would cross,
// this lifts the higher gate's label toward the top of its pane and drops the lower one's
// toward the bottom, both still inside their panes, and eases them back as the gates part.
// It runs from an object built with the field, so it updates before the gates, which
// spawn later: it sees both gates where the last frame left them, and treats them alike.
#pragma once

#include "engine/core/Component.h"

namespace engine {
class SceneObject;
} // namespace engine

class GateLabelSpacing : public engine::ComponentBase<GateLabelSpacing> {
public:
    // A label's extent in world units (the widest, "x4", with its outline), the lift each
    // label takes, and the distance over which the lift eases in.
    static constexpr float LabelWidth = 0.8f;
    static constexpr float LabelHeight = 0.55f;
    static constexpr float Lift = 0.3f;
    static constexpr float Ease = 0.3f;

    void Update() override;

    // The lift of the label of the gate at `self` next to the other side's gate at
    // `other` (positions in the world; the gates' plane is x = const), and whether the
    // self is the player's gate (it goes up when the two stand level).
    static float LiftOf(float selfY, float selfZ, float otherY, float otherZ, bool selfIsPlayer);

private:
    static void Place(engine::SceneObject& gate, float lift);
};
