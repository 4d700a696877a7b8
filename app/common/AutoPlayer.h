// AutoPlayer: the built-in aimer of --autoplay. It plays the player's side of a battle
// through the input layer (press, drag, release), never by calling the cannon.
//
// While the battle is in play and the player's cannon is loaded it presses, then drags
// the cannon and barrel to the aim whose arc, walked with the preview's own formula,
// comes down on the centre of the bot's top at the towers' current heights (degrees
// turned into pixels through the cannon's rotationSpeed), checks the aim a frame later
// and releases. When a gate that multiplies balls slides near the lane it holds the aim
// (for at most MaxGateWait seconds) until the ball, fired now, would pass through it,
// turning a little sideways if that still lands in the top.
//
// With an aim error it plays a player of less skill: each shot's release point is off
// from its aim by an amount drawn uniformly within plus or minus the error on each axis
// (reference pixels of drag), from a generator of its own, so the game's draws stay as
// they are and a seed still repeats.
#pragma once

#include "engine/core/ObjectHandle.h"
#include "engine/core/RandomStream.h"
#include "engine/math/MathTypes.h"

class CannonController;
namespace engine {
class Scene;
}

namespace sinkshot {

class AutoPlayer {
public:
    static constexpr float MaxGateWait = 2.0f;

    AutoPlayer() = default;
    AutoPlayer(float aimErrorPixels, uint64_t seed) : aimError(aimErrorPixels), errors(seed) {}

    // Called before every engine frame; queues this frame's input.
    void BeforeFrame();

private:
    enum class Step { Idle, Pressed, Aiming };

    CannonController* PlayerCannon(engine::Scene& scene);
    void Press();
    void Steer(float turnYaw, float turnBarrel, bool ready, float rotationSpeed);
    void Release();

    Step step = Step::Idle;
    engine::Vec2 finger{0.0f};
    float heldFor = 0.0f;
    engine::ObjectHandle cannonObject;
    float aimError = 0.0f;
    engine::RandomStream errors;
    engine::Vec2 offset{0.0f}; // this shot's error, reference pixels
};

} // namespace sinkshot
