// The kept shader programs: the game's window keeps them in its data folder, a later run
// links them from there and draws the same picture, and damaged files are compiled
// again and replaced.
#include "tests/render/Screenshot.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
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
    ASSERT_EQ(kept.size(), 2u) << "the mesh and the batch programs";
    for (const auto& [name, bytes] : kept) EXPECT_EQ(bytes.rfind("sinkshot-program 1\n", 0), 0u) << name;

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

} // namespace
