// SoundsHelper: the game's seven sound effects and where their clips live
// ("Sounds/" followed by each effect's resource name). No state, no cache: the clip
// is loaded by path on every play.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace engine {
struct AudioClip;
}

class SoundsHelper {
public:
    SoundsHelper() = delete;

    enum class Sound : int32_t {
        WIN_COIN = 0,
        VICTORY = 1,
        EXPLODE = 2,
        PERFECT = 3,
        SPEED_BOOST = 4,
        SHOOT = 5,
        BALL_ENTERED = 6,
    };

    // Null for a value outside 0 to 6 (nothing is loaded) or a missing resource.
    static std::shared_ptr<engine::AudioClip> GetAudioClipByEnum(Sound sound);
    static std::shared_ptr<engine::AudioClip> GetAudioClipByKey(const std::string& key);
    static void PlaySound(Sound sound);
};
