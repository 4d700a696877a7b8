// GateLabelSpacing: where the gates' labels sit. A label sits in the middle of its gate's
// pane, unless there it would cover the opponent's top (its cap, cannon and top floor, as
// the camera sees them through the gates' plane): then it slides out beside the pane's
// frame, on the side away from the top, as the gate comes near, and back once the gate
// has passed. Both sides' gates slide in one plane and may pass over each other: while
// the two labels would cross, the higher gate's label lifts toward the top of its pane and
// the lower one's drops toward the bottom, and both ease back as the gates part. It runs
// from an object built with the field, so it updates before the gates, which spawn later:
// it sees both gates where the last frame left them, and treats them alike.
#pragma once

#include "engine/core/Component.h"
#include "engine/math/MathTypes.h"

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
    // A label beside its pane: its centre this far from the gate's along the plane (half
    // the pane, the frame's bar, half a label and a gap).
    static constexpr float Beside = 0.65f + 0.05f + 0.5f * LabelWidth + 0.05f;
    // A label starts to slide out this far (in world units of the plane) before it would
    // reach the top, and is all the way out by the time it would: it never crosses it.
    static constexpr float Clearance = 0.2f;

    void Update() override;

    // The lift of the label of the gate at `self` next to the other side's gate at
    // `other` (positions in the world; the gates' plane is x = const), and whether the
    // self is the player's gate (it goes up when the two stand level).
    static float LiftOf(float selfY, float selfZ, float otherY, float otherZ, bool selfIsPlayer);

    // A box in the gates' plane: z across (x of the vectors) and height (y).
    struct PlaneBox {
        engine::Vec2 Min{0.0f}, Max{0.0f};
    };
    // The opponent's top (from the top piece's origin, the cap's underside) as seen from
    // `eye` through the plane x = `planeX`.
    static PlaneBox TopInPlane(const engine::Vec3& eye, const engine::Vec3& topOrigin, float planeX);

    // How far along z (from its gate's) the label of a gate at `gateZ`, at height
    // `labelY`, stands, given the top seen in the plane: 0 in the pane, up to Beside
    // either way.
    static float OffsetFor(float gateZ, float labelY, const PlaneBox& top);

private:
    static void Place(engine::SceneObject& gate, float offset, float lift);
};
