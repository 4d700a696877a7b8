// Tweens: position sequences with eases and a completion action, advanced once per frame.
#pragma once

namespace engine {

class Tweens {
public:
    static void Advance(float deltaTime);
};

} // namespace engine
