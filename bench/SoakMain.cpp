// SoakMain: a long session's memory. Runs the real binary headless with the built-in
// aimer for 1000 quick battles in one process (the menus driven by a script, as a player
// would: PLAY, the tutorial's tap, the battle, back to the menu) and prints its resident
// set size after 10, 100 and 1000 battles. Goal: flat memory, RSS after 1000 battles at
// most RSS after 100 plus 256 KB.
//
// A benchmark, not a test: it prints figures and whether the goal is met. Build in
// Release for figures that mean anything (the sanitizers' shadow memory dwarfs the game):
//   cmake --preset release && cmake --build --preset release --target sinkshot sinkshot_soak
//   build/release/bench/sinkshot_soak [BINARY [BATTLES]]
// BINARY defaults to this build's sinkshot; BATTLES (at least 100) to 1000.
//
// The RSS is read from /proc/PID/status as each sample's dump line arrives, while the
// game keeps running, so a sample is taken within a frame or two of its battle count.
#include <cstdio>
#include <filesystem>
#include <cstdlib>
#include <fcntl.h>
#include <csignal>
#include <fstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

constexpr long GoalKb = 256;

// One quick battle (the fastest reload and the heaviest balls, set below) from the main
// menu back to it, waited out past the victory's burst and the defeat's pause.
const char* BattleLines = "tap PlayButton\n"
                          "until TUTORIAL 10\n"
                          "frames 1\n"
                          "press 540 960\nrelease\n"
                          "until IN_GAME 10\n"
                          "until IS_ENDING 240\n"
                          "wait 8\n"
                          "press 540 960\nrelease\n"
                          "until MAIN_MENU 5\n"
                          "frames 2\n";

// The script: battles in blocks ending at each sample, a dump after each block.
std::string SoakScript(const std::vector<int>& samples) {
    std::string script = "set PlayerUpgradeItem1 int 10\nset PlayerUpgradeItem3 int 10\ntap BallWeightItem\n";
    int done = 0;
    for (int sample : samples) {
        script += "repeat " + std::to_string(sample - done) + "\n" + BattleLines + "end\ndump\n";
        done = sample;
    }
    // Keeps the game running while the last sample is read; stopped then.
    return script + "wait 100000\n";
}

long ResidentKb(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmRSS:", 0) == 0) return std::atol(line.c_str() + 6);
    return -1;
}

} // namespace

int main(int argc, char** argv) {
    const std::string binary = argc > 1 ? argv[1] : SINKSHOT_BINARY;
    const int battles = argc > 2 ? std::atoi(argv[2]) : 1000;
    if (battles < 100) {
        std::fprintf(stderr, "usage: sinkshot_soak [BINARY [BATTLES >= 100]]\n");
        return 2;
    }
    const std::vector<int> samples = {10, 100, battles};

    char folder[] = "/tmp/sinkshot-soak-XXXXXX";
    if (!::mkdtemp(folder)) {
        std::perror("sinkshot_soak: mkdtemp");
        return 1;
    }
    int toGame[2], fromGame[2];
    if (::pipe(toGame) != 0 || ::pipe(fromGame) != 0) {
        std::perror("sinkshot_soak: pipe");
        return 1;
    }
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::dup2(toGame[0], STDIN_FILENO);
        ::dup2(fromGame[1], STDOUT_FILENO);
        int null = ::open("/dev/null", O_WRONLY);
        ::dup2(null, STDERR_FILENO); // the game's debug log
        ::close(toGame[1]);
        ::close(fromGame[0]);
        ::execl(binary.c_str(), binary.c_str(), "--headless", "--data-dir", folder, "--autoplay", "--seed", "5",
                "--script", "-", static_cast<char*>(nullptr));
        std::_Exit(127);
    }
    ::close(toGame[0]);
    ::close(fromGame[1]);
    const std::string script = SoakScript(samples);
    if (::write(toGame[1], script.data(), script.size()) != static_cast<ssize_t>(script.size())) {
        std::perror("sinkshot_soak: writing the script");
    }
    ::close(toGame[1]);

    std::printf("memory soak: %s, %d quick autoplayed battles in one process\n", binary.c_str(), battles);
    std::vector<long> rss;
    FILE* out = ::fdopen(fromGame[0], "r");
    std::string line;
    for (int c; (c = std::fgetc(out)) != EOF;) {
        if (c != '\n') {
            line += static_cast<char>(c);
            continue;
        }
        if (!line.empty() && line[0] == '{' && rss.size() < samples.size()) {
            rss.push_back(ResidentKb(pid));
            std::printf("  RSS after %4d battles: %6ld KB\n", samples[rss.size() - 1], rss.back());
            std::fflush(stdout);
            if (rss.size() == samples.size()) ::kill(pid, SIGTERM);
        }
        line.clear();
    }
    std::fclose(out);
    int status = 0;
    ::waitpid(pid, &status, 0);
    std::filesystem::remove_all(folder);
    const bool stoppedByUs = WIFSIGNALED(status) && WTERMSIG(status) == SIGTERM;
    if (!stoppedByUs || rss.size() != samples.size() || rss.back() < 0) {
        std::fprintf(stderr, "sinkshot_soak: the game stopped early (status %d)\n", status);
        return 1;
    }
    const long growth = rss[2] - rss[1];
    std::printf("  growth from 100 to %d battles: %ld KB (goal: at most %ld KB) %s\n", battles, growth, GoalKb,
                growth <= GoalKb ? "met" : "MISSED");
    return 0;
}
