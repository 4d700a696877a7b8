// AnalyticsState: the last reports, how many there were in all, the file they are
// appended to and the clock of their "time" (Analytics.h). Private to its folder; held
// and bound by the EngineContext.
#pragma once

#include "engine/platform/AppendFile.h"

#include <cstddef>
#include <deque>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>

namespace engine {

struct AnalyticsState {
    std::deque<nlohmann::json> Reports;
    size_t Count = 0;
    std::unique_ptr<AppendFile> File;
    std::function<double()> GameClock;
};

} // namespace engine
