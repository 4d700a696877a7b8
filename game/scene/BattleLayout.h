// BattleLayout: the numbers of the battle field: where the towers and cannons stand,
// the launch speed, the trigger sizes, the layers and the camera. They were fitted so
// that the bot's barrel rule (65 degrees plus 2 per floor of height difference) lands
// every correct shot in the player's top for every floor pair, through the bot's own
// turns and the real physics (tests/game/battle/BattleGeometryTest.cpp proves it).
//
// The field is point-symmetric about the vertical through its centre: the bot's tower
// at -x fires toward +x (its cannon under a mount turned half a turn), the player's at
// +x fires toward -x, and the line between the two tops crosses the gates' plane
// x = -1.5 inside both sides' slide ranges.
#pragma once

#include "engine/math/MathTypes.h"
#include "game/battle/TowerDimensions.h"

#include <cstdint>

struct BattleLayout {
    // Layers (bit 1 << Layer in the preview's mask).
    static constexpr int GroundLayer = 8;
    static constexpr int PlayerTowerLayer = 9;
    static constexpr int BotTowerLayer = 10;
    static constexpr int BallsLayer = 11;
    static constexpr int GatesLayer = 12;

    // The two tower centres lie on one lane, LaneLength apart along the bot's first turn
    // (StartYaw off the x axis), symmetric about x = 0, and the lane crosses the gates'
    // plane x = -1.5 at z = LaneCrossingZ. BaseHeight is the foot of the middle block.
    float LaneLength = 10.535f;
    float LaneCrossingZ = -1.25f;
    float BaseHeight = -0.44f;
    // A full tower's middle, from the tower's dimensions: the top piece starts this high
    // above the base.
    static constexpr float MiddleHeight = TowerDimensions::MiddleHeight;
    // A tower is a slab: thin along the lane (x), wide across it (z), so that only a ball
    // that comes down on the cap counts. The trigger lies flat on the cap, and the cap is
    // no deeper than the trigger plus a ball's radius on each side: whatever lands on the
    // cap touches the trigger, and a shot that comes down short falls past the cap's edge
    // instead of sliding in. That keeps most of the bot's failed rolls out.
    engine::Vec2 MiddleSize{0.5f, 1.0f}; // the middle block's x and z size
    engine::Vec3 CapSize{0.6f, 0.3f, 1.2f};
    engine::Vec3 TopTriggerSize{0.4f, 0.1f, 1.0f};
    // The barrel's pivot above the top piece's origin (the cap's underside), and the
    // muzzle's distance from the pivot.
    float PivotHeight = 1.05f;
    float BarrelLength = 0.45f;
    float StartYaw = 8.8f;      // the player's cannon; the bot's starts at 0
    float StartBarrel = 65.0f;  // the bot's; its first aiming turns it to the rule's angle
    // The player's cannon starts flatter than any floor pair needs: its ball strikes the
    // bot's tower a floor's height and more under the cap and drops into the water in
    // front of its base, in view, so a player must drag to land one (and a gate's copy,
    // lifted by at most 0.5, still falls short).
    float PlayerStartBarrel = 76.0f;

    float BlastPower = 10.55f;
    // Degrees of turn per reference pixel of drag (3 reference pixels a CSS pixel on a
    // 360-px-wide phone). The narrowest barrel window over all floor pairs is about 3.35
    // degrees, so 0.032 gives it about 35 CSS pixels of drag (the yaw window about 69),
    // and every barrel angle a battle needs lies within 53% of a 9:16 screen's height of
    // the starting aim (tests/game/battle/AimWindowTest.cpp measures both).
    float RotationSpeed = 0.032f;

    float BallScale = 0.28f;    // a sphere collider of radius 0.5: world radius 0.14
    float BallLifetime = 6.0f;

    float WaterLevel = -3.5f;   // top of the water, far below the lowest muzzle

    // The camera stands behind the player's tower on the lane (CameraBack), to its side
    // (CameraSide, toward +z) and above its cap, and looks at a point of the lane between
    // the towers (CameraLookAt of the way to the bot's tower, at CameraLookHeight). On a
    // portrait screen the player's cannon sits at the bottom left, the lane runs up the
    // screen into it, and the bot's tower stands large in the middle with the gates
    // sliding in front of it. The view is wide enough and tilted up enough that a gate at
    // the top of its slide stays whole under the HUD, while the player's cannon, with one
    // floor left under it, stays above the screen's bottom edge.
    float CameraBack = 7.0f;
    float CameraSide = 1.3f;
    float CameraHeight = 6.0f;
    float CameraLookAt = 0.5f;
    float CameraLookHeight = 1.7f;
    float CameraFieldOfView = 49.0f;
    // Purely for the eye: the sky behind the sea and the sun.
    engine::Color32 SkyColor{140, 214, 255, 255};
    engine::Vec3 SunDirection{-0.55f, -1.0f, -0.45f};
    float SunAmbient = 0.55f;

    // The bars' anchors, from the top piece's origin: the bot's low beside its tower on
    // the screen's right, where no gate slides and no label floats (the floating score
    // rises over its cannon, the HUD runs along the top); the player's beside its cannon
    // on the screen's right.
    engine::Vec3 BotBarsAnchor{0.0f, -1.3f, 1.25f};
    engine::Vec3 PlayerBarsAnchor{0.0f, 1.2f, 0.55f};

    // The cap's upper face above a full tower's base.
    float CapTopHeight() const { return MiddleHeight + CapSize.y; }
    engine::Vec3 BotTowerBase() const;
    engine::Vec3 PlayerTowerBase() const;
    engine::Vec3 CameraPosition() const;
    engine::Vec3 CameraEuler() const;

    uint32_t PlayerMask() const { return (1u << GroundLayer) | (1u << BotTowerLayer); }
    uint32_t BotMask() const { return (1u << GroundLayer) | (1u << PlayerTowerLayer); }
};
