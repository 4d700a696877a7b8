// Log: the debug log. Lines go to stderr (when echo is on) and are kept in memory so
// tests and dumps can read them (until the EngineContext is reset).
#pragma once

#include <string>
#include <vector>

namespace engine {

class Log {
public:
    static void Debug(const std::string& line);
    static void Warning(const std::string& line);
    static const std::vector<std::string>& Lines();
    static void SetEcho(bool echo);
};

} // namespace engine
