// BenchScene: the plain frame timer.
#include "bench/BenchScene.h"

#include <algorithm>
#include <chrono>
#include <vector>

namespace bench {

FrameFigures MeasureFrames(BenchScene& scene, int warmupFrames, int framesPerRepetition, int repetitions) {
    using Clock = std::chrono::steady_clock;
    // Upkeep is served here too, so that the timed frames start with none left over from the
    // warm-up.
    for (int i = 0; i < warmupFrames; ++i) {
        scene.Frame();
        if (scene.NeedsUpkeep()) scene.Upkeep();
    }
    std::vector<double> means;
    for (int r = 0; r < repetitions; ++r) {
        Clock::duration spent{0};
        int frames = 0;
        while (frames < framesPerRepetition) {
            // Timed in runs between upkeeps, so the clock is read rarely.
            const Clock::time_point start = Clock::now();
            // Ends at the batch's last frame or at the first frame that leaves upkeep due: with
            // upkeep due after every 30 frames of a batch, 100 frames are timed in runs of 30, 30,
            // 30 and 10.
            do {
                scene.Frame();
                ++frames;
            } while (frames < framesPerRepetition && !scene.NeedsUpkeep());
            spent += Clock::now() - start;
            if (scene.NeedsUpkeep()) scene.Upkeep();
        }
        means.push_back(std::chrono::duration<double, std::micro>(spent).count() / frames);
    }
    FrameFigures figures;
    if (means.empty()) return figures;
    std::sort(means.begin(), means.end());
    const size_t n = means.size();
    // For 7 sorted means this is means[3]; for 4 it is the average of means[1] and means[2].
    figures.MedianMicroseconds = n % 2 ? means[n / 2] : 0.5 * (means[n / 2 - 1] + means[n / 2]);
    figures.MinMicroseconds = means.front();
    return figures;
}

} // namespace bench
