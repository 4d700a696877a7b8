// sinkshot_frames: the benchmark scenes timed by the plain timer (BenchScene.h), with no
// benchmark library: the figures a browser harness of the same scenes is compared with,
// and a fixed amount of work for a profiler.
//   sinkshot_frames [crowded|autoplayed|all] [FRAMES [REPETITIONS [WARMUP]]]
// Prints one line a scene: its name, then the median and min of a frame's mean time, in
// microseconds.
// Each scene first runs untimed warm-up frames, the same number natively and in the
// browser so that both time the same frames. The browser compiles a function with its
// optimising tier only once the function has run a while (V8 counts the code it has
// executed), so the warm-up is long enough for the frame's code to be optimised: the
// autoplayed frame's cheap and varied code takes about 30,000 frames to get there (its
// first 2,000 frames run at 2-5 times the cost of its later ones), the crowded frame's
// 2,000. WARMUP, when given, is both scenes' warm-up instead.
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

constexpr int kCrowdedWarmupFrames = 2000;
constexpr int kAutoplayedWarmupFrames = 40000;

} // namespace

int main(int argc, char** argv) {
    const std::string which = argc > 1 ? argv[1] : "all";
    if (which != "all" && which != "crowded" && which != "autoplayed") {
        std::fprintf(stderr, "usage: sinkshot_frames [crowded|autoplayed|all] [FRAMES [REPETITIONS [WARMUP]]]\n");
        return 2;
    }
    const int frames = argc > 2 ? PositiveArgument(argv[2], 2000) : 2000;
    const int repetitions = argc > 3 ? PositiveArgument(argv[3], 7) : 7;
    const int warmup = argc > 4 ? PositiveArgument(argv[4], 0) : 0; // 0: each scene's own
    if (which != "autoplayed") {
        bench::CrowdedBattle battle(300);
        Report("crowded-300", bench::MeasureFrames(battle, warmup ? warmup : kCrowdedWarmupFrames, frames, repetitions));
    }
    if (which != "crowded") {
        bench::AutoplayedBattle battle;
        Report("autoplayed", bench::MeasureFrames(battle, warmup ? warmup : kAutoplayedWarmupFrames, frames, repetitions));
    }
    return 0;
}
