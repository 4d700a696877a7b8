/*
 * Keeps its tallies in the EngineContext, so resetting that clears them.
 */
#include "engine/audio/AudioLog.h"

#include "engine/EngineContext.h"

namespace engine {

void AudioLog::Record(const std::string& clipPath) { ++EngineContext::Get().Audio.Plays[clipPath]; }
const std::map<std::string, int>& AudioLog::Plays() { return EngineContext::Get().Audio.Plays; }
int AudioLog::PlayCount(const std::string& clipPath) {
    const auto& plays = Plays();
    auto it = plays.find(clipPath);
    // Looked up with find because operator[] would add a zero entry for an unplayed clip to the
    // shared map.
    return it == plays.end() ? 0 : it->second;
}
void AudioLog::RecordVibration() { ++EngineContext::Get().Audio.Vibrations; }
int AudioLog::Vibrations() { return EngineContext::Get().Audio.Vibrations; }

} // namespace engine
