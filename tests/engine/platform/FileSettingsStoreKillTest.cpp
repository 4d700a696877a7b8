// Kills a real writer process at random moments and checks that the settings file it
// leaves is always whole: never damaged, holding the last value the writer reported or
// the one it was writing.
#include "engine/platform/FileSettingsStore.h"

#include "tests/support/TempFolder.h"

#include <cerrno>
#include <csignal>
#include <gtest/gtest.h>
#include <poll.h>
#include <optional>
#include <random>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace {

struct Saved {
    int32_t Counter;
    std::string Name;
};

struct Writer {
    pid_t Pid = -1;
    int Output = -1;
};

Writer StartWriter(const std::string& folder) {
    Writer writer;
    int fds[2];
    if (::pipe(fds) != 0) return writer;
    writer.Pid = ::fork();
    if (writer.Pid == 0) {
        ::dup2(fds[1], STDOUT_FILENO);
        ::close(fds[0]);
        ::close(fds[1]);
        ::execl(SINKSHOT_SETTINGS_WRITER, "sinkshot_settings_writer", folder.c_str(), static_cast<char*>(nullptr));
        ::_exit(127);
    }
    ::close(fds[1]);
    writer.Output = fds[0];
    return writer;
}

// Everything the writer printed, once it is dead and its pipe at end of file.
std::string ReadAll(int fd) {
    std::string text;
    char buffer[4096];
    for (;;) {
        ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        text.append(buffer, static_cast<size_t>(n));
    }
    return text;
}

// The last completely printed number, if any.
std::optional<int32_t> LastReported(const std::string& output) {
    auto end = output.rfind('\n');
    if (end == std::string::npos) return std::nullopt;
    auto start = output.rfind('\n', end - 1);
    start = start == std::string::npos ? 0 : start + 1;
    return std::stoi(output.substr(start, end - start));
}

TEST(FileSettingsStoreKillTest, KilledWriterNeverLeavesADamagedOrOlderFile) {
    TempFolder folder;
    std::mt19937 random(12345);
    Saved before{0, "text-0"};
    int roundsWithProgress = 0;
    const int rounds = 300;
    for (int round = 0; round < rounds; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        Writer writer = StartWriter(folder.path);
        ASSERT_GT(writer.Pid, 0);
        // Most kills land in the write loop, once the writer has saved at least once
        // (however slow a loaded machine makes it); some while it is still loading.
        if (round % 5 != 0) {
            pollfd ready{writer.Output, POLLIN, 0};
            ::poll(&ready, 1, 30000);
        }
        ::usleep(std::uniform_int_distribution<useconds_t>(0, 4000)(random));
        ::kill(writer.Pid, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(writer.Pid, &status, 0), writer.Pid);
        std::string output = ReadAll(writer.Output);
        ::close(writer.Output);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the writer did not run: " << status;

        // The state surely saved, and the writes that may have been in flight after it.
        Saved last = before;
        if (auto reported = LastReported(output)) last = {*reported, "text-" + std::to_string(*reported)};
        const int32_t next = last.Counter + 1;

        testing::internal::CaptureStderr();
        engine::FileSettingsStore store(folder.path);
        ASSERT_EQ(testing::internal::GetCapturedStderr(), "");
        Saved now{store.GetInt("Counter", 0), store.GetString("Name", "text-0")};
        bool asReported = now.Counter == last.Counter && now.Name == last.Name;
        bool counterInFlight = now.Counter == next && now.Name == last.Name;
        bool bothInFlight = now.Counter == next && now.Name == "text-" + std::to_string(next);
        ASSERT_TRUE(asReported || counterInFlight || bothInFlight)
            << "reported " << last.Counter << " " << last.Name << ", found " << now.Counter << " " << now.Name;
        if (now.Counter > 0) {
            ASSERT_EQ(store.GetString("Filler", ""), std::string(12000, 'f'));
        }
        if (now.Counter > before.Counter) ++roundsWithProgress;
        before = now;
    }
    // The writer really got to write in most rounds, so the kills did land mid-write.
    // How far it got in each depends on the machine's speed, so only progress is counted.
    EXPECT_GT(roundsWithProgress, rounds / 2);
    // Temp files of killed writers are cleaned up at the next load.
    EXPECT_EQ(folder.Entries(), std::vector<std::string>{"settings.json"});
}

} // namespace
