// ScenarioSupport: runs the real sinkshot binary with a script and collects its output.
#pragma once

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace scenario {

struct RunResult {
    int ExitCode = -1;
    std::string Out;
    std::string Err;
    // Every line of standard output that parses as JSON (one per dump).
    std::vector<nlohmann::json> Dumps() const;
};

// Runs `sinkshot --headless ARGS`, feeding `script` on standard input when it is not
// empty (the arguments then include "--script -").
RunResult RunGame(const std::vector<std::string>& args, const std::string& script = "");

// A fresh empty folder under the test output, removed first if it exists.
std::string FreshFolder(const std::string& name);
std::string ReadFileText(const std::string& path);
void WriteFileText(const std::string& path, const std::string& text);
std::vector<std::string> ListFolder(const std::string& path);

} // namespace scenario
