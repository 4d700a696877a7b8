// Log: the debug log. Lines go to stderr (when echo is on) and the last MaxKeptLines are
// kept in memory, oldest first, so tests and dumps can read them while a long session's
// memory stays flat (until the EngineContext is reset). Warnings go to stderr only.
#pragma once

#include <cstddef>
#include <deque>
#include <string>

namespace engine {

class Log {
public:
    static constexpr size_t MaxKeptLines = 1000;

    static void Debug(const std::string& line);
    static void Warning(const std::string& line);
    // The last (up to MaxKeptLines) debug lines, in order.
    static const std::deque<std::string>& Lines();
    // How many debug lines there were, kept or not: a test that waits for a new line
    // compares this, which keeps growing once the ring is full.
    static size_t Count();
    static void SetEcho(bool echo);
};

} // namespace engine
