#include "engine/audio/AudioLog.h"

namespace engine {

namespace {
std::map<std::string, int> plays;
int vibrations = 0;
} // namespace

void AudioLog::Record(const std::string& clipPath) { ++plays[clipPath]; }
const std::map<std::string, int>& AudioLog::Plays() { return plays; }
int AudioLog::PlayCount(const std::string& clipPath) {
    auto it = plays.find(clipPath);
    return it == plays.end() ? 0 : it->second;
}
void AudioLog::RecordVibration() { ++vibrations; }
int AudioLog::Vibrations() { return vibrations; }
void AudioLog::Reset() {
    plays.clear();
    vibrations = 0;
}

} // namespace engine
