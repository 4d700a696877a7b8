// ParticleSimulator: the particles of an effect at a moment, computed in closed form from
// the effect's seed and the time since it was played (no state, no stepping), so a frame
// drawn twice looks the same and the game's random generator is never touched.
//   Smoke:       grey puffs bursting outwards, growing and fading over about 1 s;
//   MuzzleSmoke: smaller puffs pushed along the effect's up axis, about 0.7 s;
//   Confetti:    small coloured pieces thrown up that flutter down for 3.5 to 5 s; with
//                Loop, new pieces keep coming while the effect's object is active.
#pragma once

#include "engine/math/MathTypes.h"
#include "engine/render/ParticleEffect.h"

#include <vector>

namespace engine {

struct Particle {
    Vec3 Position{0.0f};
    float Size = 0.0f;     // world units across
    float Rotation = 0.0f; // radians, in the view plane
    float Stretch = 1.0f;  // width factor, for the flip of a fluttering piece
    Vec4 Color{1.0f};      // straight alpha
    bool Soft = true;      // a soft puff, or a hard-edged piece
};

struct ParticleEmitter {
    ParticlePreset Preset = ParticlePreset::Smoke;
    uint32_t Seed = 0;
    double Age = 0.0; // seconds since Play
    bool Loop = false;
    float Size = 1.0f;
    Color32 Tint{255, 255, 255, 255};
    Vec3 Origin{0.0f};
    Vec3 Up{0.0f, 1.0f, 0.0f};
};

// Appends the live particles of `emitter` to `out`.
void SimulateParticles(const ParticleEmitter& emitter, std::vector<Particle>& out);
// Seconds after which a burst that does not loop has no particle left.
float BurstDuration(ParticlePreset preset);

} // namespace engine
