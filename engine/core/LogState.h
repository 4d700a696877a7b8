// LogState: the debug log's last lines, how many there were in all, and whether they are
// echoed to stderr (Log.h). Private to its folder; held and bound by the EngineContext.
#pragma once

#include <cstddef>
#include <deque>
#include <string>

namespace engine {

struct LogState {
    std::deque<std::string> Lines;
    size_t Count = 0;
    bool Echo = true;
};

} // namespace engine
