// The kept shader programs: the game's window keeps them in its data folder, a later run
// links them from there and draws the same picture, and damaged files are compiled
// again and replaced.
#include "tests/render/Screenshot.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

std::map<std::string, std::string> ReadFolder(const fs::path& folder) {
    std::map<std::string, std::string> files;
    if (!fs::is_directory(folder)) return files;
    for (const auto& entry : fs::directory_iterator(folder)) {
        std::ifstream in(entry.path(), std::ios::binary);
        files[entry.path().filename().string()] = {std::istreambuf_iterator<char>(in), {}};
    }
    return files;
}

// The files' inode numbers: a file written again is a new file renamed into place.
std::map<std::string, ino_t> Inodes(const fs::path& folder) {
    std::map<std::string, ino_t> inodes;
    for (const auto& entry : fs::directory_iterator(folder)) {
        struct stat info {};
        if (::stat(entry.path().c_str(), &info) == 0) inodes[entry.path().filename().string()] = info.st_ino;
    }
    return inodes;
}

void Overwrite(const fs::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

TEST(ProgramCache, ALaterRunLinksTheKeptProgramsAndDrawsTheSamePicture) {
    if (!rendertest::CanOpenWindows()) GTEST_SKIP() << "no X server and no xvfb-run";
    const TempFolder folder;
    const fs::path data = folder.path;
    const std::string game = std::string(SINKSHOT_BINARY) + " --seed 5 --data-dir '" + data.string() + "'";

    const auto first = rendertest::Take(game, "programs-first", 2);
    ASSERT_TRUE(first);
    const auto kept = ReadFolder(data / "programs");
    ASSERT_EQ(kept.size(), 7u) << "two mesh programs and five batch programs";
    for (const auto& [name, bytes] : kept) EXPECT_EQ(bytes.rfind("sinkshot-program 2\n", 0), 0u) << name;

    const auto inodes = Inodes(data / "programs");
    const auto second = rendertest::Take(game, "programs-second", 2);
    ASSERT_TRUE(second);
    EXPECT_EQ(second->Pixels, first->Pixels);
    EXPECT_EQ(Inodes(data / "programs"), inodes) << "what was kept is linked, not compiled and written again";

    // One file cut short, the other's binary spoilt past its key: both compile again.
    auto it = kept.begin();
    Overwrite(data / "programs" / it->first, it->second.substr(0, it->second.size() / 2));
    ++it;
    std::string spoilt = it->second;
    for (size_t i = spoilt.size() - 64; i < spoilt.size(); ++i) spoilt[i] = static_cast<char>(~spoilt[i]);
    Overwrite(data / "programs" / it->first, spoilt);
    const auto third = rendertest::Take(game, "programs-third", 2);
    ASSERT_TRUE(third);
    EXPECT_EQ(third->Pixels, first->Pixels);
    EXPECT_EQ(ReadFolder(data / "programs"), kept) << "the damaged files are replaced whole";
}

// Where a kept program's binary starts: after the layout line, the key's size and key,
// the format, the binary's size and the checksum.
size_t BinaryStart(const std::string& file) {
    const size_t magic = std::string("sinkshot-program 2\n").size();
    uint32_t keySize = 0;
    for (int i = 0; i < 4; ++i) keySize |= static_cast<uint32_t>(static_cast<unsigned char>(file[magic + i])) << (8 * i);
    return magic + 4 + keySize + 4 + 4 + 8;
}

// A pid that no process has, for a temp file left by a killed save.
std::string GonePid() {
    for (pid_t pid = 4000000;; --pid)
        if (::kill(pid, 0) != 0 && errno == ESRCH) return std::to_string(pid);
}

// What an attacker or an unlucky kill leaves in the folder: the two files' binaries
// swapped under their own headers (it linked and drew black), a FIFO in a file's place
// (the start hung on it), and temp files of a killed save (never removed). The game
// draws the same picture, replaces both files whole and removes the temp files.
TEST(ProgramCache, SwappedBinariesAFifoAndAKilledSavesTempFilesAreMissesAndCleanedUp) {
    if (!rendertest::CanOpenWindows()) GTEST_SKIP() << "no X server and no xvfb-run";
    const fs::path data = fs::temp_directory_path() / ("sinkshot-programs-odd-" + std::to_string(::getpid()));
    fs::remove_all(data);
    const std::string game = std::string(SINKSHOT_BINARY) + " --seed 5 --data-dir '" + data.string() + "'";
    const auto first = rendertest::Take(game, "programs-odd-first", 2);
    ASSERT_TRUE(first);
    const auto kept = ReadFolder(data / "programs");
    ASSERT_EQ(kept.size(), 7u);

    const std::string& a = kept.begin()->second;
    const std::string& b = std::next(kept.begin())->second;
    Overwrite(data / "programs" / kept.begin()->first, a.substr(0, BinaryStart(a)) + b.substr(BinaryStart(b)));
    Overwrite(data / "programs" / std::next(kept.begin())->first, b.substr(0, BinaryStart(b)) + a.substr(BinaryStart(a)));
    const auto swapped = rendertest::Take(game, "programs-odd-swapped", 2);
    ASSERT_TRUE(swapped);
    EXPECT_EQ(swapped->Pixels, first->Pixels);
    EXPECT_EQ(ReadFolder(data / "programs"), kept) << "both files are written again";

    const fs::path fifo = data / "programs" / kept.begin()->first;
    fs::remove(fifo);
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const std::string temp = kept.begin()->first + ".tmp-" + GonePid();
    Overwrite(data / "programs" / temp, "half a file");
    Overwrite(data / "programs" / (temp + "-Ab12Cd"), "half a file");
    const auto afterFifo = rendertest::Take(game, "programs-odd-fifo", 2);
    ASSERT_TRUE(afterFifo);
    EXPECT_EQ(afterFifo->Pixels, first->Pixels);
    EXPECT_TRUE(fs::is_regular_file(fifo));
    EXPECT_EQ(ReadFolder(data / "programs"), kept) << "the FIFO is replaced and the temp files are gone";
    fs::remove_all(data);
}

} // namespace
