// BattleBench: the battle's speed figures, run by Google Benchmark.
//   BM_CrowdedBattleFrame/N: one crowded battle frame with N balls (CrowdedBattle.h),
//     at 0, 100, 300 and 1000 balls (goal: at most 40 us at 300, linear).
//   BM_AutoplayedBattleFrame: a whole battle frame of the game playing itself, UI layout
//     included (AutoplayedBattle.h; goal: at most 8 us).
// Each is reported as the median of repetitions; upkeep between frames is not timed.
#include "bench/AutoplayedBattle.h"
#include "bench/CrowdedBattle.h"

#include <benchmark/benchmark.h>

namespace {

void RunFrames(benchmark::State& state, bench::BenchScene& scene) {
    for (auto _ : state) {
        scene.Frame();
        if (scene.NeedsUpkeep()) {
            state.PauseTiming();
            scene.Upkeep();
            state.ResumeTiming();
        }
    }
}

void BM_CrowdedBattleFrame(benchmark::State& state) {
    bench::CrowdedBattle battle(static_cast<int>(state.range(0)));
    RunFrames(state, battle);
    state.counters["balls"] = static_cast<double>(state.range(0));
}

BENCHMARK(BM_CrowdedBattleFrame)
    ->Arg(0)
    ->Arg(100)
    ->Arg(300)
    ->Arg(1000)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(7)
    ->ReportAggregatesOnly(true);

void BM_AutoplayedBattleFrame(benchmark::State& state) {
    bench::AutoplayedBattle battle;
    RunFrames(state, battle);
}

BENCHMARK(BM_AutoplayedBattleFrame)->Unit(benchmark::kMicrosecond)->Repetitions(7)->ReportAggregatesOnly(true);

} // namespace
