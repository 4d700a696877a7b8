// Frames: runs whole engine frames of a fixed length, as the headless command line does;
// the one frame loop of the tests (the physics tests step physics alone instead).
#pragma once

#include "engine/Engine.h"

inline constexpr float FrameDt = 1.0f / 60.0f;

inline void Frames(int count, float dt = FrameDt) {
    for (int i = 0; i < count; ++i) engine::Engine::Frame(dt);
}
