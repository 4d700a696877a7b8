#include "engine/core/Log.h"

#include "engine/EngineContext.h"

#include <cstdio>

namespace engine {

namespace {
constexpr size_t MaxKeptLines = 10000;
} // namespace

void Log::Debug(const std::string& line) {
    LogState& log = EngineContext::Get().Log;
    if (log.Lines.size() < MaxKeptLines) log.Lines.push_back(line);
    if (log.Echo) std::fprintf(stderr, "%s\n", line.c_str());
}

void Log::Warning(const std::string& line) { std::fprintf(stderr, "warning: %s\n", line.c_str()); }

const std::vector<std::string>& Log::Lines() { return EngineContext::Get().Log.Lines; }
void Log::SetEcho(bool on) { EngineContext::Get().Log.Echo = on; }

} // namespace engine
