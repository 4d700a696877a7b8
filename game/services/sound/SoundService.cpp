// SoundService: switches in the preference store, one emitter object per sound.
#include "game/services/sound/SoundService.h"

#include "engine/audio/AudioEmitter.h"
#include "engine/audio/Vibration.h"
#include "engine/core/SceneManager.h"
#include "game/services/storage/PreferenceService.h"

namespace Quorvale::Sound {

using Quorvale::Storage::PreferenceService;

bool SoundService::GetStateSound() { return PreferenceService::Get<bool>(SOUND_KEY, true); }

void SoundService::SetStateSound(bool state) { PreferenceService::Set<bool>(SOUND_KEY, state); }

void SoundService::EnableOrDisableSound(const std::function<void(bool)>& onChange) {
    SetStateSound(!GetStateSound());
    if (onChange) onChange(GetStateSound());
}

bool SoundService::GetStateVibrate() { return PreferenceService::Get<bool>(VIBRATE_KEY, true); }

void SoundService::SetStateVibrate(bool state) { PreferenceService::Set<bool>(VIBRATE_KEY, state); }

void SoundService::EnableOrDisableVibrate() { SetStateVibrate(!GetStateVibrate()); }

void SoundService::PlaySound(const std::shared_ptr<engine::AudioClip>& clip) {
    if (!GetStateSound()) return;
    // A sound fired between scenes (no scene loaded) has nowhere to live: it is dropped.
    engine::Scene* scene = engine::SceneManager::Active();
    if (!scene) return;
    engine::SceneObject& object = scene->CreateObject("Sound");
    auto& emitter = object.AddComponent<engine::AudioEmitter>();
    emitter.PlayOneShot(clip, 1.0f);
}

void SoundService::Vibrate() {
    if (GetStateVibrate()) engine::Vibration::Vibrate();
}

} // namespace Quorvale::Sound
