// FirstFrameReport: the start-up timing hook. With SINKSHOT_FIRST_FRAME=1 in the
// environment, a desktop run prints one line to stderr right after its first buffer swap,
//     first frame presented at <microseconds since the Unix epoch>
// and exits; tools/bench-desktop-start.sh takes the time from the process' launch to that
// line. The minimal-window benchmark prints the same line, so both are timed alike.
// Before it the game prints where its start has got to, one line a step,
//     start step <name> at <microseconds since the Unix epoch>
// (window: the window is open; renderer: its programs and meshes are built; updated: the
// first frame's game logic has run; drawn: its drawing is handed to the driver), so that
// the benchmark can say where the time goes.
#pragma once

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace engine::backend {

inline bool FirstFrameReportAsked() {
    const char* value = std::getenv("SINKSHOT_FIRST_FRAME");
    return value && std::strcmp(value, "1") == 0;
}

inline long long MicrosecondsSinceEpoch() {
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    return std::chrono::duration_cast<std::chrono::microseconds>(now).count();
}

inline void ReportStartStep(const char* step) {
    std::fprintf(stderr, "start step %s at %lld\n", step, MicrosecondsSinceEpoch());
}

inline void ReportFirstFramePresented() {
    std::fprintf(stderr, "first frame presented at %lld\n", MicrosecondsSinceEpoch());
    std::fflush(stderr);
}

} // namespace engine::backend
