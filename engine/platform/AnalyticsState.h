// AnalyticsState: the reports so far, the file they are appended to and the clock of
// their "time" (Analytics.h). Held by the EngineContext.
#pragma once

#include "engine/platform/AppendFile.h"

#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <vector>

namespace engine {

struct AnalyticsState {
    std::vector<nlohmann::json> Reports;
    std::unique_ptr<AppendFile> File;
    std::function<double()> GameClock;
};

} // namespace engine
