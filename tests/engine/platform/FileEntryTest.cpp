// Odd things at the settings file's name: links are followed and stay links; FIFOs,
// devices, sockets, folders and broken links are moved aside (the name itself, never a
// link's target) with one warning, without ever blocking on them.
#include "engine/platform/FileEntry.h"

#include "engine/platform/FileSettingsStore.h"
#include "tests/support/CountLines.h"
#include "tests/support/TempFolder.h"

#include <algorithm>
#include <climits>
#include <functional>
#include <map>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

using engine::FileSettingsStore;

namespace {

// Puts one odd entry at a time at data/settings.json, lets a FileSettingsStore read and write
// through it, and then checks what is left on disk. Each row of the case table builds its entry in
// a new temporary root and says whether the store should follow it. The type, link target and the
// contents of elsewhere/ are recorded before the store runs, because the checks afterwards compare
// against them. The helpers look at the entry itself through lstat and readlink, so a link is
// reported as a link and not as what it points to.
mode_t TypeOf(const std::string& path) {
    struct stat info;
    return ::lstat(path.c_str(), &info) == 0 ? (info.st_mode & S_IFMT) : 0;
}

std::string LinkTarget(const std::string& path) {
    char target[PATH_MAX];
    ssize_t n = ::readlink(path.c_str(), target, sizeof target);
    // readlink adds no terminating null, so the string is built from the returned length. It fails
    // on anything that is not a link, which gives an empty string here.
    return n < 0 ? "" : std::string(target, static_cast<size_t>(n));
}

void Link(const std::string& target, const std::string& at) { ASSERT_EQ(::symlink(target.c_str(), at.c_str()), 0); }

// A listening Unix socket at `at` (closed at once: the name stays).
void Socket(const std::string& at) {
    int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(fd, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // Strictly less leaves room for a null after the path, which the zeroed address supplies.
    ASSERT_LT(at.size(), sizeof address.sun_path);
    std::copy(at.begin(), at.end(), address.sun_path);
    ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    ::close(fd);
}

// Everything under a folder with its type and contents (or link target), to show that
// nothing outside the data folder changed.
std::map<std::string, std::string> Snapshot(const std::string& folder) {
    std::map<std::string, std::string> found;
    for (const auto& name : TempFolder::Entries(folder)) {
        std::string path = folder + "/" + name;
        mode_t type = TypeOf(path);
        // Only regular files are opened: reading a FIFO here could wait forever for a writer. For
        // other types the mode number alone is recorded.
        found[name] = std::to_string(type) + ":" +
                      (type == S_IFLNK ? LinkTarget(path) : type == S_IFREG ? TempFolder::Read(path) : "");
    }
    return found;
}

const std::string sevenCoins = FileSettingsStore::Encode({{"PlayerCoin", int32_t{7}}});

struct OddCase {
    const char* Name;
    // Builds data/settings.json; `root` also holds elsewhere/ (an existing folder).
    std::function<void(const std::string& root)> Make;
    // Followed: used through the link (reads its target, writes go there).
    bool Followed;
    // Zero where no settings can be read, the default the test passes to GetInt.
    int LoadedCoins; // what the store reads
    const char* Written; // for followed links: the file that receives the writes
};

TEST(FileEntryTest, OddSettingsEntriesAreFollowedOrMovedAside) {
    const std::vector<OddCase> cases = {
        {"relative link to a regular file",
         [](const std::string& root) {
             TempFolder::Write(root + "/elsewhere/real.json", sevenCoins);
             // A relative target is resolved from the folder that holds the link, so the path
             // starts from data/, not from the root.
             Link("../elsewhere/real.json", root + "/data/settings.json");
         },
         true, 7, "elsewhere/real.json"},
        {"chain of links, the last absolute",
         [](const std::string& root) {
             TempFolder::Write(root + "/elsewhere/real.json", sevenCoins);
             Link(root + "/elsewhere/real.json", root + "/elsewhere/middle");
             Link("../elsewhere/middle", root + "/data/settings.json");
         },
         true, 7, "elsewhere/real.json"},
        {"dangling link into a folder that exists",
         [](const std::string& root) { Link("../elsewhere/new.json", root + "/data/settings.json"); }, true, 0,
         "elsewhere/new.json"},
        {"dangling link into a missing folder",
         [](const std::string& root) { Link("../nowhere/new.json", root + "/data/settings.json"); }, false, 0, ""},
        {"FIFO", [](const std::string& root) { TempFolder::Fifo(root + "/data/settings.json"); }, false, 0, ""},
        {"socket", [](const std::string& root) { Socket(root + "/data/settings.json"); }, false, 0, ""},
        {"folder", [](const std::string& root) { std::filesystem::create_directory(root + "/data/settings.json"); },
         false, 0, ""},
        {"link to a FIFO",
         [](const std::string& root) {
             TempFolder::Fifo(root + "/elsewhere/fifo");
             Link("../elsewhere/fifo", root + "/data/settings.json");
         },
         false, 0, ""},
        {"link to a device", [](const std::string& root) { Link("/dev/null", root + "/data/settings.json"); }, false,
         0, ""},
        {"link loop",
         [](const std::string& root) {
             // The two names point at each other, so resolving either one fails with ELOOP.
             Link("settings.json", root + "/data/loop");
             Link("loop", root + "/data/settings.json");
         },
         false, 0, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        TempFolder root;
        std::filesystem::create_directory(root.File("data"));
        std::filesystem::create_directory(root.File("elsewhere"));
        const std::string path = root.File("data/settings.json");
        c.Make(root.path);
        const mode_t type = TypeOf(path);
        const std::string linkTarget = LinkTarget(path);
        const auto elsewhere = Snapshot(root.File("elsewhere"));

        // The capture spans opening, reading and writing, so the later count shows one warning for
        // the whole sequence, not one per step.
        testing::internal::CaptureStderr();
        FileSettingsStore store(root.File("data"));
        // Adding to the loaded value tests the read and the write together: a followed link to
        // seven coins ends at 9, a moved or dangling entry at 0 + 2 = 2.
        store.SetInt("PlayerCoin", store.GetInt("PlayerCoin", 0) + 2);
        const std::string warning = testing::internal::GetCapturedStderr();
        // A second store has to get the sum from disk, not from the first one's memory.
        EXPECT_EQ(FileSettingsStore(root.File("data")).GetInt("PlayerCoin", 0), c.LoadedCoins + 2);

        if (c.Followed) {
            EXPECT_EQ(warning, "");
            EXPECT_EQ(TypeOf(path), S_IFLNK) << "the link stays a link";
            EXPECT_EQ(LinkTarget(path), linkTarget);
            std::map<std::string, engine::SettingsValue> values;
            std::string reason;
            // Reads the target by its own path, which shows that the write went through the link
            // and did not land beside it.
            ASSERT_TRUE(FileSettingsStore::Decode(TempFolder::Read(root.File(c.Written)), values, reason)) << reason;
            EXPECT_EQ(std::get<int32_t>(values.at("PlayerCoin")), c.LoadedCoins + 2);
            EXPECT_EQ(TypeOf(root.File(c.Written)), S_IFREG);
            // A single entry means that nothing was moved aside and no temporary file stayed next
            // to the link.
            EXPECT_EQ(TempFolder::Entries(root.File("data")), std::vector<std::string>{"settings.json"});
            for (const auto& name : TempFolder::Entries(root.File("elsewhere")))
                EXPECT_EQ(name.find(".tmp-"), std::string::npos) << "temp file left: " << name;
            continue;
        }
        EXPECT_EQ(CountLines(warning), 1) << warning;
        EXPECT_NE(warning.find(path), std::string::npos) << warning;
        EXPECT_EQ(TypeOf(path), S_IFREG) << "a fresh regular file takes the name";
        std::vector<std::string> aside;
        for (const auto& name : TempFolder::Entries(root.File("data")))
            if (name.rfind("settings.json.damaged-", 0) == 0) aside.push_back(name);
        // Stops the test here if nothing was moved, since the checks below index aside[0].
        ASSERT_EQ(aside.size(), 1u);
        // For a link to a FIFO or a device the type must still be S_IFLNK, which shows that the
        // link was renamed and not its target.
        EXPECT_EQ(TypeOf(root.File("data/" + aside[0])), type) << "the entry itself moved";
        // Both sides are empty for entries that are not links, so the same check serves every
        // case.
        EXPECT_EQ(LinkTarget(root.File("data/" + aside[0])), linkTarget);
        EXPECT_EQ(Snapshot(root.File("elsewhere")), elsewhere) << "a link's target is never touched";
    }
}

} // namespace
