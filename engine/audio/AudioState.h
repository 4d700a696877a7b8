// AudioState: the platform's sound device and the log of what was played and how often
// the phone was asked to vibrate (AudioDevice.h, AudioLog.h). Private to its folder; held
// and bound by the EngineContext.
#pragma once

#include <map>
#include <string>

namespace engine {

class AudioDevice;

struct AudioState {
    AudioDevice* Device = nullptr; // not owned; null: the silent device
    std::map<std::string, int> Plays;
    int Vibrations = 0;
};

} // namespace engine
