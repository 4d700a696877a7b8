// FirstFrameReport: the start-up timing hook. With SINKSHOT_FIRST_FRAME=1 in the
// environment, a desktop run prints one line to stderr right after its first buffer swap,
//     first frame presented at <microseconds since the Unix epoch>
// and exits; tools/bench-desktop-start.sh takes the time from the process' launch to that
// line. The minimal-window benchmark prints the same line, so both are timed alike.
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

inline void ReportFirstFramePresented() {
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    const long long micros = std::chrono::duration_cast<std::chrono::microseconds>(now).count();
    std::fprintf(stderr, "first frame presented at %lld\n", micros);
    std::fflush(stderr);
}

} // namespace engine::backend
