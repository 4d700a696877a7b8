// AudioLog: how many times each clip was played, and how many vibrations were asked
// for, since the EngineContext was last reset. Headless dumps and tests read it.
#pragma once

#include <map>
#include <string>

namespace engine {

class AudioLog {
public:
    static void Record(const std::string& clipPath);
    static const std::map<std::string, int>& Plays();
    static int PlayCount(const std::string& clipPath);
    static void RecordVibration();
    static int Vibrations();
};

} // namespace engine
