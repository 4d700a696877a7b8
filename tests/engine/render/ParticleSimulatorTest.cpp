// Particles as a pure function of seed and age: repeatable, bounded, and gone on time.
#include "engine/render/ParticleSimulator.h"

#include <gtest/gtest.h>

using engine::ParticlePreset;
using engine::BurstDuration;
using engine::Particle;
using engine::ParticleEmitter;
using engine::SimulateParticles;

namespace {
// Builds a new emitter on each call, so nothing carries over between ages: 600 s is reached in one
// call, without stepping through the time before it.
std::vector<Particle> At(ParticlePreset preset, double age, uint32_t seed = 7, bool loop = false) {
    ParticleEmitter e;
    e.Preset = preset;
    e.Age = age;
    e.Seed = seed;
    e.Loop = loop;
    std::vector<Particle> out;
    SimulateParticles(e, out);
    return out;
}
} // namespace

TEST(ParticleSimulator, SameSeedAndAgeGiveTheSameParticlesAndAnotherSeedOthers) {
    const auto a = At(ParticlePreset::Confetti, 1.0, 7), b = At(ParticlePreset::Confetti, 1.0, 7);
    const auto c = At(ParticlePreset::Confetti, 1.0, 8);
    // The sizes must match before the loop indexes both lists, and an empty list would let the
    // loop pass without comparing anything.
    ASSERT_EQ(a.size(), b.size());
    ASSERT_FALSE(a.empty());
    for (size_t i = 0; i < a.size(); ++i) EXPECT_EQ(a[i].Position, b[i].Position);
    EXPECT_NE(a.front().Position, c.front().Position);
}

TEST(ParticleSimulator, BurstsLastTheirLengthAndEnd) {
    struct Case {
        ParticlePreset Preset;
        // An age in seconds, late in the burst, at which some particles must still be left.
        double StillAlive;
    };
    for (const Case& c : {Case{ParticlePreset::Smoke, 0.7}, Case{ParticlePreset::MuzzleSmoke, 0.45},
                          Case{ParticlePreset::Confetti, 3.4}}) {
        EXPECT_FALSE(At(c.Preset, c.StillAlive).empty()) << static_cast<int>(c.Preset);
        // The end is exclusive: at exactly BurstDuration the list is already empty.
        EXPECT_TRUE(At(c.Preset, BurstDuration(c.Preset)).empty()) << static_cast<int>(c.Preset);
        for (const Particle& p : At(c.Preset, c.StillAlive)) {
            EXPECT_GE(p.Color.w, 0.0f);
            EXPECT_LE(p.Color.w, 1.0f);
            EXPECT_GT(p.Size, 0.0f);
        }
    }
}

TEST(ParticleSimulator, ConfettiIsThrownUpThenFallsAndALoopKeepsABoundedCount) {
    // An empty list gives 0 / 0, which is NaN; comparisons with it are false, so the checks below
    // fail instead of passing by accident.
    auto meanHeight = [](const std::vector<Particle>& ps) {
        float sum = 0.0f;
        for (const Particle& p : ps) sum += p.Position.y;
        return sum / static_cast<float>(ps.size());
    };
    EXPECT_GT(meanHeight(At(ParticlePreset::Confetti, 1.0)), 2.0f);
    // At 3.3 s particles are still left, since the test above finds some at 3.4 s.
    EXPECT_LT(meanHeight(At(ParticlePreset::Confetti, 3.3)), meanHeight(At(ParticlePreset::Confetti, 1.0)));
    // After 600 s of looping the old particles must have gone; if they were kept, the count would
    // grow with age.
    const auto looping = At(ParticlePreset::Confetti, 600.0, 7, true);
    EXPECT_GT(looping.size(), 100u);
    EXPECT_LT(looping.size(), 1000u);
}
