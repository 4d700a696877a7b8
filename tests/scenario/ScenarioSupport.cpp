#include "ScenarioSupport.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>

namespace scenario {

std::vector<nlohmann::json> RunResult::Dumps() const {
    std::vector<nlohmann::json> dumps;
    std::istringstream in(Out);
    for (std::string line; std::getline(in, line);) {
        auto j = nlohmann::json::parse(line, nullptr, false);
        if (!j.is_discarded() && j.is_object()) dumps.push_back(std::move(j));
    }
    return dumps;
}

std::string FreshFolder(const std::string& name) {
    const std::filesystem::path dir = std::filesystem::temp_directory_path() /
                                      ("sinkshot-scenario-" + std::to_string(::getpid())) / name;
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir.string();
}

std::string ReadFileText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

void WriteFileText(const std::string& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary);
    out << text;
}

std::vector<std::string> ListFolder(const std::string& path) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(path)) names.push_back(entry.path().filename());
    return names;
}

RunResult RunGame(const std::vector<std::string>& args, const std::string& script) {
    const std::string dir = FreshFolder("run-io");
    const std::string in = dir + "/stdin", out = dir + "/stdout", err = dir + "/stderr";
    WriteFileText(in, script);
    std::vector<std::string> argv = {SINKSHOT_BINARY, "--headless"};
    argv.insert(argv.end(), args.begin(), args.end());
    if (!script.empty()) {
        argv.push_back("--script");
        argv.push_back("-");
    }
    RunResult result;
    const pid_t pid = ::fork();
    if (pid == 0) {
        std::freopen(in.c_str(), "r", stdin);
        std::freopen(out.c_str(), "w", stdout);
        std::freopen(err.c_str(), "w", stderr);
        std::vector<char*> raw;
        for (auto& a : argv) raw.push_back(a.data());
        raw.push_back(nullptr);
        ::execv(raw[0], raw.data());
        std::_Exit(127);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    result.ExitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    result.Out = ReadFileText(out);
    result.Err = ReadFileText(err);
    return result;
}

} // namespace scenario
