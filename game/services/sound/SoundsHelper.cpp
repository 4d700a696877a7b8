// SoundsHelper: the table from sound effect to resource name.
#include "game/services/sound/SoundsHelper.h"

#include "engine/assets/Resources.h"
#include "game/services/sound/SoundService.h"

namespace {
// The switch has no default case, so a compiler can warn when a new effect is left without a name.
const char* ResourceName(SoundsHelper::Sound sound) {
    switch (sound) {
    case SoundsHelper::Sound::WIN_COIN: return "add-coin";
    case SoundsHelper::Sound::VICTORY: return "victory-applause";
    case SoundsHelper::Sound::EXPLODE: return "explode";
    case SoundsHelper::Sound::PERFECT: return "perfect";
    case SoundsHelper::Sound::SPEED_BOOST: return "speed-boost";
    case SoundsHelper::Sound::SHOOT: return "shoot";
    case SoundsHelper::Sound::BALL_ENTERED: return "ball-entered";
    }
    // Reached only by an integer cast to Sound outside the listed values.
    return nullptr;
}
} // namespace

std::shared_ptr<engine::AudioClip> SoundsHelper::GetAudioClipByEnum(Sound sound) {
    const char* name = ResourceName(sound);
    // Stops here because turning a null pointer into the std::string parameter below is undefined
    // behaviour.
    if (!name) return nullptr;
    return GetAudioClipByKey(name);
}

std::shared_ptr<engine::AudioClip> SoundsHelper::GetAudioClipByKey(const std::string& key) {
    // The key is the bare resource name: "explode" loads "Sounds/explode".
    return engine::Resources::LoadAudioClip("Sounds/" + key);
}

void SoundsHelper::PlaySound(Sound sound) { Quorvale::Sound::SoundService::PlaySound(GetAudioClipByEnum(sound)); }
