/*
 * Works out every particle directly from the emitter's seed, its age and the particle's index, and
 * appends those still alive. Each random property has its own channel number, so a particle keeps
 * its look from frame to frame without anything being stored. Smoke presets share one routine
 * driven by a style table, while confetti has its own motion and can run endlessly.
 */
#include "engine/render/ParticleSimulator.h"
#include "engine/math/PortableMath.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
// A small integer hash (a murmur finaliser): independent uniform numbers per particle.
float Random01(uint32_t seed, uint32_t index, uint32_t channel) {
    uint32_t h = seed ^ (index * 0x9E3779B9u) ^ (channel * 0x85EBCA6Bu);
    h ^= h >> 16;
    h *= 0x7FEB352Du;
    h ^= h >> 15;
    h *= 0x846CA68Bu;
    h ^= h >> 16;
    // Keeps 24 bits, which a float holds exactly, so the result stays below 1.
    return static_cast<float>(h >> 8) / static_cast<float>(1u << 24);
}

float Range(uint32_t seed, uint32_t index, uint32_t channel, float lo, float hi) {
    return lo + (hi - lo) * Random01(seed, index, channel);
}

// A uniform height with a uniform angle spreads directions evenly over the sphere; two uniform
// angles would crowd the poles.
Vec3 RandomDirection(uint32_t seed, uint32_t index) {
    const float z = Range(seed, index, 10, -1.0f, 1.0f);
    const float a = Range(seed, index, 11, 0.0f, 6.2831853f);
    const float r = std::sqrt(std::max(0.0f, 1.0f - z * z));
    return {r * engine::Cos(a), r * engine::Sin(a), z};
}

Vec4 Tinted(Vec3 rgb, float alpha, Color32 tint) {
    return {rgb.x * tint.r / 255.0f, rgb.y * tint.g / 255.0f, rgb.z * tint.b / 255.0f, alpha * tint.a / 255.0f};
}

// The presets fill this by position, so reordering the fields changes the effects without a
// compile error.
struct PuffStyle {
    int Count;
    float SpeedMin, SpeedMax, LifeMin, LifeMax, SizeMin, SizeMax, Growth, Alpha, Along;
};

void Puffs(const ParticleEmitter& e, const PuffStyle& style, std::vector<Particle>& out) {
    const Vec3 up = glm::length(e.Up) > 1e-4f ? glm::normalize(e.Up) : Vec3(0, 1, 0);
    for (int i = 0; i < style.Count; ++i) {
        const auto k = static_cast<uint32_t>(i);
        const float life = Range(e.Seed, k, 1, style.LifeMin, style.LifeMax);
        const float age = static_cast<float>(e.Age);
        if (age < 0.0f || age >= life) continue;
        const float u = age / life;
        // The random part has length 1, so an Along above 1 sends every puff towards up, while 0.6
        // lets some go below.
        Vec3 dir = RandomDirection(e.Seed, k) + up * style.Along;
        dir = glm::length(dir) > 1e-4f ? glm::normalize(dir) : up;
        const float speed = Range(e.Seed, k, 2, style.SpeedMin, style.SpeedMax) * e.Size;
        // Air drag: the puff slows as it spreads, then drifts up a little.
        const float travelled = speed * (1.0f - std::exp(-3.0f * age)) / 3.0f;
        Particle p;
        p.Position = e.Origin + dir * travelled + Vec3(0, 0.35f * e.Size * age, 0);
        p.Size = Range(e.Seed, k, 3, style.SizeMin, style.SizeMax) * e.Size * (1.0f + style.Growth * u);
        p.Rotation = Range(e.Seed, k, 4, 0.0f, 6.2831853f);
        const float grey = Range(e.Seed, k, 5, 0.6f, 0.85f);
        // The fade reaches zero as life ends, so a puff does not pop out of sight.
        p.Color = Tinted(Vec3(grey), style.Alpha * std::pow(1.0f - u, 1.2f), e.Tint);
        p.Soft = true;
        out.push_back(p);
    }
}

constexpr int ConfettiCount = 140;
// Also bounds the search for live looping pieces and gives the burst's duration, so no piece may
// live longer.
constexpr float ConfettiLifeMax = 5.0f;
constexpr float ConfettiEmitSeconds = 1.5f; // a looping effect sends ConfettiCount pieces per this

const Vec3 ConfettiPalette[] = {{0.95f, 0.26f, 0.30f}, {1.0f, 0.80f, 0.18f}, {0.30f, 0.80f, 0.40f},
                                {0.25f, 0.55f, 0.98f}, {0.98f, 0.45f, 0.75f}, {1.0f, 0.55f, 0.15f},
                                {0.62f, 0.40f, 0.95f}, {0.25f, 0.85f, 0.90f}};

void ConfettiPiece(const ParticleEmitter& e, uint32_t k, float age, std::vector<Particle>& out) {
    const float life = Range(e.Seed, k, 1, 3.5f, ConfettiLifeMax);
    if (age < 0.0f || age >= life) return;
    const float s = e.Size;
    const float a = Range(e.Seed, k, 2, 0.0f, 6.2831853f);
    const float spread = Range(e.Seed, k, 3, 0.5f, 3.5f) * s;
    const Vec3 v0{engine::Cos(a) * spread, Range(e.Seed, k, 4, 6.0f, 10.0f) * s, engine::Sin(a) * spread};
    const Vec3 terminal{0.0f, -1.1f * s, 0.0f};
    const float drag = 1.6f;
    // The integral of exp(-drag * t) from 0 to age. It levels off at 1 / 1.6 = 0.625, after which
    // the piece just falls at the terminal speed.
    const float settle = (1.0f - std::exp(-drag * age)) / drag;
    Vec3 pos = e.Origin + terminal * age + (v0 - terminal) * settle;
    const float swayPhase = Range(e.Seed, k, 5, 0.0f, 6.2831853f);
    const float swayRate = Range(e.Seed, k, 6, 2.0f, 4.0f);
    pos.x += engine::Sin(age * swayRate + swayPhase) * 0.35f * s;
    pos.z += engine::Cos(age * swayRate * 0.8f + swayPhase) * 0.25f * s;

    Particle p;
    p.Position = pos;
    p.Size = Range(e.Seed, k, 7, 0.12f, 0.2f) * s;
    p.Rotation = swayPhase + age * Range(e.Seed, k, 8, -6.0f, 6.0f);
    // The floor keeps a piece visible when it turns edge-on.
    p.Stretch = std::max(0.15f, std::abs(engine::Cos(age * Range(e.Seed, k, 9, 4.0f, 9.0f) + swayPhase)));
    // The 8s must match the palette's length.
    const auto colour = static_cast<size_t>(Random01(e.Seed, k, 12) * 8.0f) % 8;
    const float fade = std::clamp((life - age) / 0.5f, 0.0f, 1.0f);
    p.Color = Tinted(ConfettiPalette[colour], fade, e.Tint);
    p.Soft = false;
    out.push_back(p);
}

// A burst launches all its pieces at age 0. A loop launches piece k at k * interval and passes k
// as its random index, so a piece looks the same in every frame it lives through.
void Confetti(const ParticleEmitter& e, std::vector<Particle>& out) {
    const float age = static_cast<float>(e.Age);
    if (!e.Loop) {
        for (int i = 0; i < ConfettiCount; ++i) ConfettiPiece(e, static_cast<uint32_t>(i), age, out);
        return;
    }
    const float interval = ConfettiEmitSeconds / ConfettiCount;
    const int newest = static_cast<int>(std::floor(age / interval));
    // Skips pieces that must have died. At age 10 the interval of about 0.0107 s gives pieces 466
    // to 933; ConfettiPiece drops those whose own life was shorter.
    const int oldest = std::max(0, static_cast<int>(std::floor((age - ConfettiLifeMax) / interval)));
    for (int k = oldest; k <= newest; ++k)
        ConfettiPiece(e, static_cast<uint32_t>(k), age - static_cast<float>(k) * interval, out);
}
} // namespace

// The smoke times repeat the LifeMax values in SimulateParticles and must change with them.
float BurstDuration(ParticlePreset preset) {
    switch (preset) {
    case ParticlePreset::Smoke: return 1.2f;
    case ParticlePreset::MuzzleSmoke: return 0.8f;
    case ParticlePreset::Confetti: return ConfettiLifeMax;
    }
    return 0.0f;
}

void SimulateParticles(const ParticleEmitter& e, std::vector<Particle>& out) {
    switch (e.Preset) {
    case ParticlePreset::Smoke:
        Puffs(e, {16, 1.5f, 3.0f, 0.8f, 1.2f, 0.35f, 0.55f, 2.2f, 0.85f, 0.6f}, out);
        break;
    case ParticlePreset::MuzzleSmoke:
        Puffs(e, {10, 1.0f, 2.5f, 0.5f, 0.8f, 0.15f, 0.3f, 2.5f, 0.75f, 1.5f}, out);
        break;
    case ParticlePreset::Confetti:
        Confetti(e, out);
        break;
    }
}

} // namespace engine
