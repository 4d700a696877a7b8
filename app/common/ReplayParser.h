// ReplayParser: a replay file's text to a Replay, refusing any damage with the line and
// the reason: nothing of a damaged replay runs. ReadReplayFile reads the file first (a
// regular file of at most MaxBytes).
#pragma once

#include "app/common/Replay.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace sinkshot {

struct ReplayError {
    int Line = 0; // 0: the file itself could not be read
    std::string Reason;
};

class ReplayParser {
public:
    static constexpr const char* FirstLine = "sinkshot-replay 1";
    // Several hours of play at 60 frames a second with a drag in every frame; the whole
    // replay is read and checked before it plays, so its size bounds the memory it takes.
    static constexpr size_t MaxBytes = size_t{64} << 20;

    static std::optional<Replay> Parse(std::string_view text, ReplayError& error);
};

std::optional<Replay> ReadReplayFile(const std::string& path, ReplayError& error);

} // namespace sinkshot
