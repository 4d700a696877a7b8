#include "engine/core/Log.h"

#include <cstdio>

namespace engine {

namespace {
std::vector<std::string> lines;
bool echo = true;
constexpr size_t MaxKeptLines = 10000;
} // namespace

void Log::Debug(const std::string& line) {
    if (lines.size() < MaxKeptLines) lines.push_back(line);
    if (echo) std::fprintf(stderr, "%s\n", line.c_str());
}

void Log::Warning(const std::string& line) { std::fprintf(stderr, "warning: %s\n", line.c_str()); }

const std::vector<std::string>& Log::Lines() { return lines; }
void Log::Clear() { lines.clear(); }
void Log::SetEcho(bool on) { echo = on; }

} // namespace engine
