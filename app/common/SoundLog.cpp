#include "app/common/SoundLog.h"

#include "engine/audio/AudioLog.h"
#include "engine/core/Time.h"

#include <cerrno>
#include <cstring>

namespace sinkshot {

std::unique_ptr<SoundLog> SoundLog::Open(const std::string& path, std::string& error) {
    std::FILE* file = std::fopen(path.c_str(), "w");
    if (!file) {
        error = std::strerror(errno);
        return nullptr;
    }
    std::fputs("# frame time clip plays\n", file);
    return std::unique_ptr<SoundLog>(new SoundLog(file));
}

SoundLog::~SoundLog() { std::fclose(file); }

void SoundLog::AfterFrame() {
    // The log counts plays per clip; what grew in this frame was played in it.
    for (const auto& [clip, plays] : engine::AudioLog::Plays()) {
        int& written = counted[clip];
        // A scene reload or context reset starts the counts again from zero.
        if (plays < written) written = 0;
        if (plays == written) continue;
        std::fprintf(file, "%lld %.6f %s %d\n", static_cast<long long>(engine::Time::FrameCount()),
                     engine::Time::GameTime(), clip.c_str(), plays - written);
        written = plays;
    }
}

} // namespace sinkshot
