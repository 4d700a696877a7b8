// BenchScene: a scene that a benchmark runs frame by frame, and a plain timer for it.
// Each benchmark scene (CrowdedBattle, AutoplayedBattle) sets itself up in its
// constructor, runs one frame per Frame() and asks, through NeedsUpkeep(), for untimed
// work between frames (balls relaunched, a finished battle started again), so that every
// timed frame is a frame of the same kind.
// The Google Benchmark runner (BattleBench.cpp) and any other harness (a browser page)
// drive the same scenes: MeasureFrames needs nothing but the standard clock.
#pragma once

namespace bench {

class BenchScene {
public:
    virtual ~BenchScene() = default;
    // One engine frame: the timed work.
    virtual void Frame() = 0;
    // Whether Upkeep must run before the next frame.
    virtual bool NeedsUpkeep() const = 0;
    // Untimed work between frames.
    virtual void Upkeep() = 0;
};

struct FrameFigures {
    double MedianMicroseconds = 0.0; // median over the repetitions of a frame's mean time
    double MinMicroseconds = 0.0;    // the fastest repetition's mean
};

// Runs `warmupFrames` untimed frames, then `repetitions` batches of `framesPerRepetition`
// timed frames (upkeep excluded), and returns a frame's mean time per batch, median and min.
FrameFigures MeasureFrames(BenchScene& scene, int warmupFrames, int framesPerRepetition, int repetitions);

} // namespace bench
