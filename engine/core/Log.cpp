// Log: the debug log's ring of recent lines and its echo to stderr.
#include "engine/core/Log.h"

#include "engine/EngineContext.h"

#include <cstdio>

namespace engine {

void Log::Debug(const std::string& line) {
    LogState& log = EngineContext::Get().Log;
    if (log.Lines.size() == MaxKeptLines) log.Lines.pop_front();
    log.Lines.push_back(line);
    ++log.Count;
    if (log.Echo) std::fprintf(stderr, "%s\n", line.c_str());
}

void Log::Warning(const std::string& line) { std::fprintf(stderr, "warning: %s\n", line.c_str()); }

const std::deque<std::string>& Log::Lines() { return EngineContext::Get().Log.Lines; }
size_t Log::Count() { return EngineContext::Get().Log.Count; }
void Log::SetEcho(bool on) { EngineContext::Get().Log.Echo = on; }

} // namespace engine
