/*
 * Launches the game as a child process and hands its exit code and output back to the tests. A run
 * writes the script to a file, forks, points the child's standard streams at files in a fresh
 * folder and executes the command. Collecting then waits for that child before reading the files,
 * so the output is complete. Because output goes to files rather than pipes, a child never stalls
 * waiting for the test to read.
 */
#include "ScenarioSupport.h"

#include "tests/support/TempFolder.h"

#include <algorithm>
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
        // With exceptions turned off, a line that is not JSON comes back as a discarded value
        // instead of throwing.
        auto j = nlohmann::json::parse(line, nullptr, false);
        // A bare number such as 42 is valid JSON too, so only objects count as dumps.
        if (!j.is_discarded() && j.is_object()) dumps.push_back(std::move(j));
    }
    return dumps;
}

std::string FreshFolder(const std::string& name) {
    // Every folder of the process under one temporary folder, removed when it exits.
    static const TempFolder root;
    const std::filesystem::path dir = std::filesystem::path(root.path) / name;
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir.string();
}

std::string ReadFileText(const std::string& path) {
    // A file that cannot be opened reads as an empty string, not as an error.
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
    // The iteration order is unspecified, so callers must not rely on it.
    for (const auto& entry : std::filesystem::directory_iterator(path)) names.push_back(entry.path().filename());
    return names;
}

std::string OtherRunner() {
    const char* runner = std::getenv("SINKSHOT_RUNNER");
    return runner ? runner : "";
}

namespace {

struct Launched {
    pid_t Pid = -1;
    std::string Out, Err;
};

// The command that runs the game: SINKSHOT_RUNNER (words separated by spaces, the
// first found on PATH) when it is set, as the wasm tests set it to run the WebAssembly
// build under Node; otherwise the native binary this test was built beside.
std::vector<std::string> RunnerCommand(bool native) {
    std::vector<std::string> words;
    // For a native run the text is empty, which yields no words and so selects the binary below.
    std::istringstream runner(native ? std::string() : OtherRunner());
    for (std::string word; runner >> word;) words.push_back(word);
    if (words.empty()) words.push_back(SINKSHOT_BINARY);
    return words;
}

// Starts `sinkshot --headless ARGS` with its standard streams in files of `dir`.
Launched Launch(const std::vector<std::string>& args, const std::string& script, const std::string& dir,
                bool native = false) {
    const std::string in = dir + "/stdin";
    Launched launched{-1, dir + "/stdout", dir + "/stderr"};
    // Written even for an empty script, so the child reads end of file at once instead of sharing
    // the test's own input.
    WriteFileText(in, script);
    std::vector<std::string> argv = RunnerCommand(native);
    argv.push_back("--headless");
    argv.insert(argv.end(), args.begin(), args.end());
    if (!script.empty()) {
        argv.push_back("--script");
        argv.push_back("-");
    }
    launched.Pid = ::fork();
    if (launched.Pid == 0) {
        std::freopen(in.c_str(), "r", stdin);
        std::freopen(launched.Out.c_str(), "w", stdout);
        std::freopen(launched.Err.c_str(), "w", stderr);
        std::vector<char*> raw;
        for (auto& a : argv) raw.push_back(a.data());
        raw.push_back(nullptr);
        ::execvp(raw[0], raw.data());
        // Reached only if the exec failed. Leaving without exit handlers matters: the child holds
        // a copy of the static temporary folder, whose destructor would delete the parent's files.
        std::_Exit(127);
    }
    return launched;
}

RunResult Collect(const Launched& launched) {
    int status = 0;
    ::waitpid(launched.Pid, &status, 0);
    RunResult result;
    // Death by a signal follows the shell's convention: signal 11 gives 139.
    result.ExitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    result.Out = ReadFileText(launched.Out);
    result.Err = ReadFileText(launched.Err);
    return result;
}

} // namespace

RunResult RunGame(const std::vector<std::string>& args, const std::string& script) {
    return Collect(Launch(args, script, FreshFolder("run-io")));
}

RunResult RunNativeGame(const std::vector<std::string>& args, const std::string& script) {
    return Collect(Launch(args, script, FreshFolder("run-io"), true));
}

std::vector<RunResult> RunGames(const std::vector<std::vector<std::string>>& runs, const std::string& script,
                                size_t atOnce) {
    std::vector<RunResult> results(runs.size());
    // With 10 runs and 4 at once, batches start at 0, 4 and 8, the last holding 2. A batch is
    // fully collected before the next starts; atOnce must be at least 1 for the loop to advance.
    for (size_t first = 0; first < runs.size(); first += atOnce) {
        std::vector<Launched> batch;
        for (size_t k = first; k < std::min(runs.size(), first + atOnce); ++k)
            batch.push_back(Launch(runs[k], script, FreshFolder("run-io-" + std::to_string(k))));
        for (size_t k = 0; k < batch.size(); ++k) results[first + k] = Collect(batch[k]);
    }
    return results;
}

} // namespace scenario
