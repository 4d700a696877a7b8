// LogState: the debug log's kept lines and whether they are echoed to stderr (Log.h).
// Held by the EngineContext.
#pragma once

#include <string>
#include <vector>

namespace engine {

struct LogState {
    std::vector<std::string> Lines;
    bool Echo = true;
};

} // namespace engine
