// sinkshot_frames: the benchmark scenes timed by the plain timer (BenchScene.h), with no
// benchmark library: the figures a browser harness of the same scenes is compared with,
// and a fixed amount of work for a profiler.
//   sinkshot_frames [crowded|autoplayed|all] [FRAMES [REPETITIONS]]
// Prints one line a scene: its name, then the median and min of a frame's mean time, in
// microseconds.
#include "bench/AutoplayedBattle.h"
#include "bench/CrowdedBattle.h"

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

void Report(const char* name, const bench::FrameFigures& f) {
    std::printf("%s median_us=%.2f min_us=%.2f\n", name, f.MedianMicroseconds, f.MinMicroseconds);
}

int PositiveArgument(const char* text, int fallback) {
    const int value = std::atoi(text);
    return value > 0 ? value : fallback;
}

} // namespace

int main(int argc, char** argv) {
    const std::string which = argc > 1 ? argv[1] : "all";
    if (which != "all" && which != "crowded" && which != "autoplayed") {
        std::fprintf(stderr, "usage: sinkshot_frames [crowded|autoplayed|all] [FRAMES [REPETITIONS]]\n");
        return 2;
    }
    const int frames = argc > 2 ? PositiveArgument(argv[2], 2000) : 2000;
    const int repetitions = argc > 3 ? PositiveArgument(argv[3], 7) : 7;
    if (which != "autoplayed") {
        bench::CrowdedBattle battle(300);
        Report("crowded-300", bench::MeasureFrames(battle, 60, frames, repetitions));
    }
    if (which != "crowded") {
        bench::AutoplayedBattle battle;
        Report("autoplayed", bench::MeasureFrames(battle, 60, frames, repetitions));
    }
    return 0;
}
