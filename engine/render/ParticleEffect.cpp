#include "engine/render/ParticleEffect.h"

#include "engine/core/Time.h"

namespace engine {

void ParticleEffect::Play() {
    ++playCount;
    lastPlayTime = Time::GameTime();
    // A cosmetic seed of its own, so playing effects never moves the game's generator.
    seed = static_cast<uint32_t>(playCount * 2654435761u) ^ static_cast<uint32_t>(lastPlayTime * 1000.0);
}

} // namespace engine
