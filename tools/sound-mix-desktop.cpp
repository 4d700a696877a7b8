// sound-mix-desktop: a recorded battle's sound as the desktop plays it. Reads a sound log
// (sinkshot --headless ... --sound-log FILE) and plays every clip at its moment through the
// game's own OpenAL device on a loopback device (OpenAL Soft mixing into memory, 48 kHz
// stereo float, so nothing is clamped): once without the output limiter and once with it,
// as the game runs. Prints the peak of each mix in dBFS of the louder channel, the number
// of samples over full scale, and when the highest peak comes.
// Usage: build/debug/sinkshot_sound_mix LOG [ASSETS_DIR]     (default: the source's assets)
#include "engine/assets/Resources.h"
#include "engine/backend/openal/OpenAlDevice.h"

#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr int Rate = 48000;

struct Play {
    double Time = 0;
    std::string Clip;
    int Count = 0;
};

std::vector<Play> ReadLog(const std::string& path) {
    std::vector<Play> plays;
    std::ifstream in(path);
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream fields(line);
        long long frame = 0;
        Play play;
        if (fields >> frame >> play.Time >> play.Clip >> play.Count) plays.push_back(play);
    }
    return plays;
}

struct Mix {
    double PeakDb = -200;
    double PeakAt = 0;
    long Over = 0;
};

bool Render(const std::vector<Play>& plays, bool limiter, Mix& mix) {
    auto device = engine::backend::OpenAlDevice::Loopback(Rate, limiter);
    if (!device) return false;
    const double start = plays.front().Time;
    std::vector<float> block;
    long done = 0; // frames mixed so far
    auto mixUntil = [&](long frames) {
        if (frames <= done) return;
        block.assign(static_cast<size_t>(frames - done) * 2, 0.0f);
        device->Render(block.data(), static_cast<int>(frames - done));
        for (size_t i = 0; i < block.size(); ++i) {
            const double v = std::fabs(block[i]);
            if (v > 1.0) ++mix.Over;
            const double db = 20.0 * std::log10(std::max(v, 1e-10));
            if (db > mix.PeakDb) {
                mix.PeakDb = db;
                mix.PeakAt = start + static_cast<double>(done + static_cast<long>(i / 2)) / Rate;
            }
        }
        done = frames;
    };
    for (const Play& play : plays) {
        mixUntil(std::lround((play.Time - start) * Rate));
        const auto clip = engine::Resources::LoadAudioClip(play.Clip);
        if (!clip) {
            std::fprintf(stderr, "sound-mix-desktop: no clip %s\n", play.Clip.c_str());
            return false;
        }
        for (int k = 0; k < play.Count; ++k) device->PlayOneShot(*clip, 1.0f);
    }
    mixUntil(done + 3 * Rate); // the last clips ring out
    return true;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: sinkshot_sound_mix LOG [ASSETS_DIR]\n");
        return 2;
    }
    engine::Resources::SetRoot(argc > 2 ? argv[2] : SINKSHOT_SOURCE_DIR "/assets");
    const auto plays = ReadLog(argv[1]);
    if (plays.empty()) {
        std::fprintf(stderr, "sound-mix-desktop: %s holds no plays\n", argv[1]);
        return 2;
    }
    int count = 0;
    for (const Play& p : plays) count += p.Count;
    std::printf("desktop: %d plays over %.1f s, mixed by OpenAL Soft at %d Hz\n", count, plays.back().Time - plays.front().Time,
                Rate);
    for (bool limiter : {false, true}) {
        Mix mix;
        if (!Render(plays, limiter, mix)) {
            std::fprintf(stderr, "sound-mix-desktop: OpenAL offers no loopback device here\n");
            return 1;
        }
        std::printf("  mix %s peak %.2f dBFS at %.2f s, %ld samples over full scale\n",
                    limiter ? "out of the limiter: " : "without the limiter:", mix.PeakDb, mix.PeakAt, mix.Over);
    }
    return 0;
}
