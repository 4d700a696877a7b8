// ParticleEffect: a short burst (smoke, confetti) played on demand. The data here says
// what plays and when; the renderer simulates and draws the particles from that.
#pragma once

#include "engine/core/Component.h"
#include "engine/math/MathTypes.h"

namespace engine {

enum class ParticlePreset { Smoke, MuzzleSmoke, Confetti };

class ParticleEffect : public ComponentBase<ParticleEffect> {
public:
    ParticlePreset Preset = ParticlePreset::Smoke;
    Color32 Tint{255, 255, 255, 255};
    float Size = 1.0f;
    bool Loop = false;     // confetti keeps falling while its object is active
    bool PlayOnStart = false;

    void Play();
    void Start() override {
        if (PlayOnStart) Play();
    }
    int PlayCount() const { return playCount; }
    double LastPlayTime() const { return lastPlayTime; }
    uint32_t Seed() const { return seed; }

private:
    int playCount = 0;
    double lastPlayTime = -1.0;
    uint32_t seed = 0;
};

} // namespace engine
