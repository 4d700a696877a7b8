// BallShadows: every ball in the air casts a soft blob on what lies under it: a tower's
// cap or plinth, else the water. The blob shrinks and fades as the ball climbs, so its
// height reads at a glance, and goes with its ball. Only for the eye: the blobs have no
// collider and no tag, and the game never sees them.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/ObjectHandle.h"
#include "engine/math/MathTypes.h"

#include <cstdint>
#include <vector>

class TowerController;

class BallShadows : public engine::ComponentBase<BallShadows> {
public:
    float WaterLevel = -3.5f;
    // The towers' footprints: the cap (on the top piece) and the plinth (at the base).
    engine::Vec2 CapHalfSize{0.3f, 0.6f};
    engine::Vec2 PlinthHalfSize{0.55f, 0.8f};
    float CapHeight = 0.3f;

    BallShadows() = default;
    // A copy (Spawn) takes the settings, not the shadows this one casts, which stay its own.
    BallShadows(const BallShadows& other)
        : ComponentBase(other), WaterLevel(other.WaterLevel), CapHalfSize(other.CapHalfSize),
          PlinthHalfSize(other.PlinthHalfSize), CapHeight(other.CapHeight) {}

    void Update() override;
    int Count() const { return static_cast<int>(shadows.size()); }

private:
    struct Pair {
        uint64_t Key; // the ball's handle's
        engine::ObjectHandle Ball, Shadow;
    };
    // Where a tower stands this frame: its base and the top of its cap.
    struct Footprint {
        engine::Vec3 Base;
        float CapTop;
    };
    float SurfaceUnder(const engine::Vec3& p) const;

    // Sorted by the ball's handle, so that a crowded frame's hundreds of balls are each
    // found in a few steps (with far less code than a hash map).
    std::vector<Pair> shadows;
    // The towers, found once: a frame may hold dozens of balls and hundreds of roots.
    std::vector<const TowerController*> towers;
    bool towersFound = false;
    std::vector<Footprint> footprints; // read once a frame, not once a ball
};
