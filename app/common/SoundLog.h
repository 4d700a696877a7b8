// SoundLog: the headless runner's --sound-log file, every sound played with the frame
// that played it, so that tools (tools/sound-mix.py) can mix a recorded battle's clips at
// their moments. The dump's `sounds` counts stay as they are; this is their timeline.
// One line a clip and frame, in the order of the frames:
//   # frame time clip plays
//   212 3.533333 Sounds/shoot 1
// (time: game seconds at the end of that frame; plays: how often the clip was played in it).
#pragma once

#include <cstdio>
#include <map>
#include <memory>
#include <string>

namespace sinkshot {

class SoundLog {
public:
    // Creates (or empties) the file; null with `error` set when it cannot be written.
    static std::unique_ptr<SoundLog> Open(const std::string& path, std::string& error);
    ~SoundLog();
    SoundLog(const SoundLog&) = delete;
    SoundLog& operator=(const SoundLog&) = delete;

    // After each frame: writes the plays of that frame.
    void AfterFrame();

private:
    explicit SoundLog(std::FILE* file) : file(file) {}

    std::FILE* file;
    std::map<std::string, int> counted; // plays per clip already written
};

} // namespace sinkshot
