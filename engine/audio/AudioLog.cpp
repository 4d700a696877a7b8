/*
 * Keeps its counts in the AudioState bound at the time of the call, so binding another state
 * switches to that state's counts.
 */
#include "engine/audio/AudioLog.h"

#include "engine/audio/AudioState.h"
#include "engine/core/BoundState.h"

namespace engine {

void AudioLog::Record(const std::string& clipPath) { ++BoundState<AudioState>::Get().Plays[clipPath]; }
const std::map<std::string, int>& AudioLog::Plays() { return BoundState<AudioState>::Get().Plays; }
int AudioLog::PlayCount(const std::string& clipPath) {
    const auto& plays = Plays();
    // Looked up with find, since indexing would add a zero entry to Plays().
    auto it = plays.find(clipPath);
    return it == plays.end() ? 0 : it->second;
}
void AudioLog::RecordVibration() { ++BoundState<AudioState>::Get().Vibrations; }
int AudioLog::Vibrations() { return BoundState<AudioState>::Get().Vibrations; }

} // namespace engine
