// BallShadows: every ball in the air casts a soft blob on what lies under it: a tower's
// cap or plinth, else the water. The blob shrinks and fades as the ball climbs, so its
// height reads at a glance, and goes with its ball. Only for the eye: the blobs have no
// collider and no tag, and the game never sees them.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/ObjectHandle.h"
#include "engine/math/MathTypes.h"

#include <cstdint>
#include <unordered_map>
#include <vector>

class TowerController;

class BallShadows : public engine::ComponentBase<BallShadows> {
public:
    float WaterLevel = -3.5f;
    // The towers' footprints: the cap (on the top piece) and the plinth (at the base).
    engine::Vec2 CapHalfSize{0.3f, 0.6f};
    engine::Vec2 PlinthHalfSize{0.55f, 0.8f};
    float CapHeight = 0.3f;

    void Update() override;
    int Count() const { return static_cast<int>(shadows.size()); }

private:
    struct Pair {
        engine::ObjectHandle Ball, Shadow;
    };
    // Where a tower stands this frame: its base and the top of its cap.
    struct Footprint {
        engine::Vec3 Base;
        float CapTop;
    };
    float SurfaceUnder(const engine::Vec3& p) const;

    std::vector<Pair> shadows; // in the order the balls were first seen
    // Each ball's shadow by the ball's handle: a crowded frame holds hundreds of balls.
    std::unordered_map<uint64_t, engine::ObjectHandle> shadowOf;
    // The towers, found once: a frame may hold dozens of balls and hundreds of roots.
    std::vector<const TowerController*> towers;
    bool towersFound = false;
    std::vector<Footprint> footprints; // read once a frame, not once a ball
};
