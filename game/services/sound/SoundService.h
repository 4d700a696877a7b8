// SoundService: the studio's sound library. Owns the two player switches (sound on or
// off, vibration on or off), kept in the preference store as booleans under
// "SOUND_KEY" and "VIBRATE_KEY" (true when absent), plays a clip only while sound is on
// and vibrates only while vibration is on. It knows nothing of the game.
//
// Nothing is held in memory: every query reads the store and every change writes it at
// once, so the settings screen, the battle and the next run always agree.
#pragma once

#include <functional>
#include <memory>

namespace engine {
struct AudioClip;
}

namespace Quorvale::Sound {

class SoundService {
public:
    SoundService() = delete;

    static constexpr const char* SOUND_KEY = "SOUND_KEY";
    static constexpr const char* VIBRATE_KEY = "VIBRATE_KEY";

    static bool GetStateSound();
    static void SetStateSound(bool state);
    // Flips the sound switch; `onChange`, when given, then gets the state read back.
    static void EnableOrDisableSound(const std::function<void(bool)>& onChange = {});

    static bool GetStateVibrate();
    static void SetStateVibrate(bool state);
    static void EnableOrDisableVibrate();

    // With sound on: a new object named "Sound" in the current scene, with an emitter of
    // its own that plays `clip` once. Every sound gets its own emitter, so sounds overlap;
    // the objects stay until the scene goes. A null clip still makes the object.
    static void PlaySound(const std::shared_ptr<engine::AudioClip>& clip);
    static void Vibrate();
};

} // namespace Quorvale::Sound
