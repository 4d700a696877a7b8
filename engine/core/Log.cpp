// Log: the debug log's ring of recent lines and its echo to stderr.
#include "engine/core/Log.h"

#include "engine/core/BoundState.h"
#include "engine/core/LogState.h"

#include <cstdio>

namespace engine {

void Log::Debug(const std::string& line) {
    LogState& log = BoundState<LogState>::Get();
    if (log.Lines.size() == MaxKeptLines) log.Lines.pop_front();
    log.Lines.push_back(line);
    ++log.Count;
    if (log.Echo) std::fprintf(stderr, "%s\n", line.c_str());
}

void Log::Warning(const std::string& line) { std::fprintf(stderr, "warning: %s\n", line.c_str()); }

const std::deque<std::string>& Log::Lines() { return BoundState<LogState>::Get().Lines; }
size_t Log::Count() { return BoundState<LogState>::Get().Count; }
void Log::SetEcho(bool on) { BoundState<LogState>::Get().Echo = on; }

} // namespace engine
