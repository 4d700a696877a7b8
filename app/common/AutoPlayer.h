// AutoPlayer: the built-in aimer of --autoplay. It plays the player's side of a battle
// through the input layer (press, drag, release), never by calling the cannon.
#pragma once

namespace sinkshot {

class AutoPlayer {
public:
    // Called before every engine frame; queues this frame's input.
    void BeforeFrame();
};

} // namespace sinkshot
