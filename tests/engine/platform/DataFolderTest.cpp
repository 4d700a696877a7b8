// Finding and creating the data folder from --data-dir, XDG_DATA_HOME and HOME.
#include "engine/platform/DataFolder.h"

#include "tests/support/TempFolder.h"
#include "tests/support/CountLines.h"

#include <gtest/gtest.h>
#include <optional>
#include <sys/stat.h>

namespace {

// Runs engine::ResolveDataFolder inside temporary folders and compares the path it returns with
// what then exists on disk. The first test points HOME and XDG_DATA_HOME into a new root for each
// case through ScopedEnv, whose destructor puts the old values back before the next case starts.
// The second test passes paths that cannot become folders and expects an empty string plus a
// single line on stderr.
bool IsFolder(const std::string& path) {
    struct stat info;
    return ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

// Sets an environment variable for one scope and puts the old value back.
class ScopedEnv {
public:
    // The old value is copied into a string before the change, since setenv may invalidate the
    // pointer getenv returned. A value of nullopt removes the variable, while an empty string
    // leaves it set but empty; the cases below need both.
    ScopedEnv(const char* name, std::optional<std::string> value) : name(name) {
        if (const char* old = std::getenv(name)) saved = old;
        if (value) ::setenv(name, value->c_str(), 1);
        else ::unsetenv(name);
    }
    ~ScopedEnv() {
        if (saved) ::setenv(name, saved->c_str(), 1);
        else ::unsetenv(name);
    }

private:
    // Only the pointer is kept, so the name must outlive this object; a string literal does.
    const char* name;
    std::optional<std::string> saved;
};

TEST(DataFolderTest, PicksOverrideThenXdgThenHomeAndCreatesIt) {
    struct Case {
        const char* Name;
        std::string Override;
        std::optional<std::string> Xdg;
        std::string Expected; // relative to the test folder
    };
    const std::vector<Case> cases = {
        {"override, nested", "@/given/deep/er", "@/xdg", "given/deep/er"},
        {"override with trailing slashes", "@/given//", std::nullopt, "given"},
        {"XDG_DATA_HOME", "", "@/xdg", "xdg/sinkshot"},
        {"relative XDG_DATA_HOME is ignored", "", "relative/xdg", "home/.local/share/sinkshot"},
        {"empty XDG_DATA_HOME is ignored", "", "", "home/.local/share/sinkshot"},
        {"no XDG_DATA_HOME", "", std::nullopt, "home/.local/share/sinkshot"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        TempFolder root;
        // A leading @ stands for this case's root, so "@/xdg" becomes root.path + "/xdg";
        // "relative/xdg" and "" pass through unchanged.
        auto rooted = [&](std::string text) {
            if (text.rfind("@", 0) == 0) text.replace(0, 1, root.path);
            return text;
        };
        ScopedEnv home("HOME", root.File("home"));
        ScopedEnv xdg("XDG_DATA_HOME", c.Xdg ? std::optional(rooted(*c.Xdg)) : std::nullopt);
        std::string folder = engine::ResolveDataFolder(rooted(c.Override));
        EXPECT_EQ(folder, root.File(c.Expected));
        EXPECT_TRUE(IsFolder(folder));
        // Resolving again finds the existing folder.
        EXPECT_EQ(engine::ResolveDataFolder(rooted(c.Override)), folder);
    }
}

TEST(DataFolderTest, FolderThatCannotBeMadeGivesEmptyAndOneWarning) {
    TempFolder root;
    TempFolder::Write(root.File("file"), "not a folder");
    // The first path is taken by a regular file, and the second would need that file as its parent
    // folder.
    for (const std::string& bad : {root.File("file"), root.File("file/inside")}) {
        SCOPED_TRACE(bad);
        testing::internal::CaptureStderr();
        EXPECT_EQ(engine::ResolveDataFolder(bad), "");
        std::string warning = testing::internal::GetCapturedStderr();
        EXPECT_EQ(CountLines(warning), 1) << warning;
    }
}

} // namespace
