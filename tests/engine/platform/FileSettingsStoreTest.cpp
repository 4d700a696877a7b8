// The desktop settings file: round trips, damaged files, and failed writes.
#include "engine/platform/FileSettingsStore.h"

#include "engine/platform/AtomicFile.h"
#include "engine/platform/FileFaults.h"
#include "tests/engine/platform/PipeStderr.h"
#include "tests/support/TempFolder.h"
#include "tests/support/CountLines.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstring>
#include <gtest/gtest.h>
#include <limits>
#include <nlohmann/json.hpp>
#include <random>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

using engine::FileFaults;
using engine::FileStep;
using engine::FileSettingsStore;
using engine::SettingsValue;

namespace {


// Floats compare by their bits, so NaN and -0 are checked exactly too.
bool SameValue(const SettingsValue& a, const SettingsValue& b) {
    // The kinds are compared first because std::get<float>(b) below throws when b holds anything
    // but a float.
    if (a.index() != b.index()) return false;
    if (auto* fa = std::get_if<float>(&a)) {
        float fb = std::get<float>(b);
        // With == a NaN would differ from itself and -0.0f would equal 0.0f, so a lost sign would
        // pass and a kept NaN would fail.
        return std::memcmp(fa, &fb, sizeof fb) == 0;
    }
    return a == b;
}

std::vector<std::string> EntriesStartingWith(const TempFolder& folder, const std::string& prefix) {
    std::vector<std::string> found;
    // rfind with position 0 can match only at the start of the name, so this tests for a prefix
    // and does not search the rest.
    for (const auto& name : folder.Entries())
        if (name.rfind(prefix, 0) == 0) found.push_back(name);
    return found;
}

class FileSettingsStoreTest : public testing::Test {
protected:
    // The faults are set through a static call and would outlast the test. Clearing them here also
    // covers a test that leaves early through a failed ASSERT while a fault is still set.
    void TearDown() override { FileFaults::Set({}); }

    std::string SettingsPath() const { return folder.File("settings.json"); }

    TempFolder folder;
};

TEST_F(FileSettingsStoreTest, ValuesSurviveReopeningExactly) {
    // The type of each value picks the variant kind, and with it the setter used below, so the
    // suffixes and casts matter. The NUL case passes its length, 3, because a string built from
    // the bare literal would end after "a".
    const std::vector<std::pair<std::string, SettingsValue>> cases = {
        {"IntMin", std::numeric_limits<int32_t>::min()},
        {"IntMax", std::numeric_limits<int32_t>::max()},
        {"Zero", int32_t{0}},
        {"Tenth", 0.1f},
        {"NegativeZero", -0.0f},
        {"Denormal", std::numeric_limits<float>::denorm_min()},
        {"Largest", std::numeric_limits<float>::max()},
        {"NaN", std::numeric_limits<float>::quiet_NaN()},
        {"Infinity", std::numeric_limits<float>::infinity()},
        {"MinusInfinity", -std::numeric_limits<float>::infinity()},
        {"Empty", std::string()},
        {"Unicode", std::string("Ad\xC3\xA0 \xE2\x9C\x93 \"quoted\"\n\\")},
        {"WithNul", std::string("a\0b", 3)},
        {"Key with spaces and \xC3\xA9", std::string("v")},
    };
    {
        // This store is gone before the file is opened again, so the checks below go through a
        // second store that has to load the values.
        FileSettingsStore store(folder.path);
        for (const auto& [key, value] : cases) {
            // get_if gives null when the variant holds another kind, so exactly one setter runs
            // for each case. A kind added to the variant later would reach the last branch and
            // throw there.
            if (auto* i = std::get_if<int32_t>(&value)) store.SetInt(key, *i);
            else if (auto* f = std::get_if<float>(&value)) store.SetFloat(key, *f);
            else store.SetString(key, std::get<std::string>(value));
        }
    }
    // JSON has no number for NaN or infinity, so the silent load also shows that the form they are
    // stored in is accepted as undamaged.
    testing::internal::CaptureStderr();
    FileSettingsStore reopened(folder.path);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    // The loop looks up only the expected keys. The size is what would reveal an extra one.
    ASSERT_EQ(reopened.Values().size(), cases.size());
    for (const auto& [key, value] : cases) {
        SCOPED_TRACE(key);
        // A missing key has to end the test here, because at() on the next line would throw for
        // it.
        ASSERT_TRUE(reopened.HasKey(key));
        EXPECT_TRUE(SameValue(reopened.Values().at(key), value));
    }
    EXPECT_EQ(folder.Entries(), std::vector<std::string>{"settings.json"}) << "a temp file was left behind";
}

TEST_F(FileSettingsStoreTest, FileHasTheDocumentedShape) {
    {
        FileSettingsStore store(folder.path);
        store.SetInt("PlayerCoin", 30);
        // 1.5 is exact in binary, so the float and the double parsed from the file compare equal.
        // 0.1f would not do here: widened to double it is about 0.1000000015, not 0.1.
        store.SetFloat("Volume", 1.5f);
        store.SetString("PlayerPseudo", "Ada");
        store.SetInt("PlayerCoin", 31); // a later write of the same key replaces it
    }
    auto document = nlohmann::json::parse(TempFolder::Read(SettingsPath()));
    // Comparing parsed documents leaves spacing and key order out of the test. In these brace
    // lists a list of pairs that each begin with a string becomes an object, so {{"int", 31}}
    // means {"int": 31}, while {"int", 31} would be an array of two elements.
    nlohmann::json expected = {{"format", "sinkshot-settings"},
                               {"version", 1},
                               {"values",
                                {{"PlayerCoin", {{"int", 31}}},
                                 {"Volume", {{"float", 1.5}}},
                                 {"PlayerPseudo", {{"text", "Ada"}}}}}};
    EXPECT_EQ(document, expected);
}

TEST_F(FileSettingsStoreTest, DamagedFileIsMovedAsideAndStoreStartsFromDefaults) {
    // The fixed seed gives the same bytes on every run, so a failure can be repeated.
    std::mt19937 random(7);
    std::string randomBytes(300, '\0');
    for (char& c : randomBytes) c = static_cast<char>(random() & 0xff);
    // Encoded by the store itself, so the truncated case is the first half of a real document and
    // lacks its closing braces.
    std::string valid = FileSettingsStore::Encode({{"PlayerCoin", int32_t{5}}, {"PlayerPseudo", std::string("Ada")}});

    // The first four are not JSON at all; the others parse but break a rule of the format. The
    // numbers sit just outside what the types hold: 2147483648 is one more than the largest
    // int32_t, and 1e39 fits a double but not a float, whose largest value is about 3.4e38. The
    // parser accepts both, so the store's own range checks have to refuse them.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"random bytes", randomBytes},
        {"truncated JSON", valid.substr(0, valid.size() / 2)},
        {"empty", ""},
        {"NUL-filled", std::string(4096, '\0')},
        {"a JSON array", "[1, 2, 3]"},
        {"values not an object", R"({"format": "sinkshot-settings", "version": 1, "values": []})"},
        {"no values", R"({"format": "sinkshot-settings", "version": 1})"},
        {"value of two kinds", R"({"format": "sinkshot-settings", "version": 1, "values": {"A": {"int": 1, "text": "x"}}})"},
        {"bare value", R"({"format": "sinkshot-settings", "version": 1, "values": {"A": 1}})"},
        {"int out of range", R"({"format": "sinkshot-settings", "version": 1, "values": {"A": {"int": 2147483648}}})"},
        {"int not integral", R"({"format": "sinkshot-settings", "version": 1, "values": {"A": {"int": 1.5}}})"},
        {"float out of range", R"({"format": "sinkshot-settings", "version": 1, "values": {"A": {"float": 1e39}}})"},
        {"text not a string", R"({"format": "sinkshot-settings", "version": 1, "values": {"A": {"text": 3}}})"},
        {"other format", R"({"format": "other", "version": 1, "values": {}})"},
        {"newer version", R"({"format": "sinkshot-settings", "version": 2, "values": {}})"},
        {"version as text", R"({"format": "sinkshot-settings", "version": "1", "values": {}})"},
    };
    for (const auto& [name, contents] : cases) {
        SCOPED_TRACE(name);
        // Each case has its own folder, so the count of damaged copies below is not raised by
        // earlier cases.
        TempFolder caseFolder;
        std::string path = caseFolder.File("settings.json");
        TempFolder::Write(path, contents);

        // Only the constructor runs under the capture, so the damage has to be noticed and
        // reported on opening, not at the first read or write.
        testing::internal::CaptureStderr();
        FileSettingsStore store(caseFolder.path);
        std::string warning = testing::internal::GetCapturedStderr();

        EXPECT_TRUE(store.Values().empty());
        EXPECT_EQ(CountLines(warning), 1) << warning;
        auto damaged = EntriesStartingWith(caseFolder, "settings.json.damaged-");
        // ASSERT, because damaged[0] is used below and must exist.
        ASSERT_EQ(damaged.size(), 1u);
        EXPECT_NE(warning.find(path), std::string::npos) << warning;
        EXPECT_NE(warning.find(caseFolder.File(damaged[0])), std::string::npos) << warning;
        EXPECT_EQ(TempFolder::Read(caseFolder.File(damaged[0])), contents);

        store.SetInt("After", 1);
        // The second store opens while the first is still alive, so the value must have reached
        // the file by the time SetInt returned, not when the store is destroyed.
        EXPECT_EQ(FileSettingsStore(caseFolder.path).GetInt("After", 0), 1);
        EXPECT_EQ(TempFolder::Read(caseFolder.File(damaged[0])), contents) << "the damaged copy must be kept";
    }
}

// A file that is there but cannot be read holds what is unknown: the store plays on
// values in memory for the run, says so once, and never writes over it; the next start
// that can read it finds everything it held.
TEST_F(FileSettingsStoreTest, UnreadableFileIsNeverWrittenOverAndReadAgainNextStart) {
    for (const int error : {EIO, EACCES}) {
        SCOPED_TRACE(std::strerror(error));
        TempFolder caseFolder;
        const std::string path = caseFolder.File("settings.json");
        {
            FileSettingsStore earlier(caseFolder.path);
            earlier.SetInt("PlayerCoin", 500);
            earlier.SetInt("PlayerTrophy", 77);
        }
        // The exact bytes are kept for comparison, so even a rewrite with equal values in another
        // layout would be noticed.
        const std::string stored = TempFolder::Read(path);

        // The hook is asked at each file step and answers with the errno value to fail with, or 0
        // to let the step run. Here only reading fails.
        FileFaults::Set([error = error](FileStep at) { return at == FileStep::Read ? error : 0; });
        testing::internal::CaptureStderr();
        FileSettingsStore store(caseFolder.path);
        // The fault ends before the two sets below, so a save would now succeed if the store tried
        // one. That the file stays unchanged is therefore the store's own refusal after the failed
        // read.
        FileFaults::Set({});
        store.SetInt("PlayerCoin", 30);
        store.SetInt("PlayerTrophy", 8);
        const std::string warning = testing::internal::GetCapturedStderr();

        // The capture spans the load and both sets, so this one line covers all three.
        EXPECT_EQ(CountLines(warning), 1) << warning;
        EXPECT_NE(warning.find("cannot be read"), std::string::npos) << warning;
        EXPECT_NE(warning.find(std::strerror(error)), std::string::npos) << warning;
        EXPECT_TRUE(store.TakeRefusalNotice()) << "the player is told";
        EXPECT_EQ(store.GetInt("PlayerCoin", 0), 30) << "the run plays on in memory";
        EXPECT_EQ(TempFolder::Read(path), stored);
        EXPECT_EQ(caseFolder.Entries(), std::vector<std::string>{"settings.json"}) << "nothing moved aside";

        // The same file now loads without a fault. It gives 500 and 77, not the 30 and 8 that the
        // first store held only in memory.
        FileSettingsStore next(caseFolder.path);
        EXPECT_EQ(next.GetInt("PlayerCoin", 0), 500);
        EXPECT_EQ(next.GetInt("PlayerTrophy", 0), 77);
        EXPECT_FALSE(next.TakeRefusalNotice());
    }
}

// Temp files of a killed writer are removed, also in a folder of files whose names are
// not known in advance (the kept shader programs); a running writer's are kept.
TEST_F(FileSettingsStoreTest, TempFilesOfKilledWritersAreRemovedAndRunningOnesKept) {
    // Looks downwards for a pid that no process has. Signal 0 sends nothing and only checks; a
    // failure other than ESRCH, such as EPERM, means that the process exists, so the search goes
    // on.
    pid_t gone = 4000000;
    while (::kill(gone, 0) == 0 || errno != ESRCH) --gone;
    const std::string killed = std::to_string(gone);
    // The parent gives the pid of a live process other than the test itself.
    const std::string running = std::to_string(::getppid());
    for (const char* name : {"a.program", "b.program", "notes.txt"}) TempFolder::Write(folder.File(name), "x");
    // A temp name is the target's name, ".tmp-", the writer's pid and sometimes a further suffix.
    // Only the first two should go: both belong to .program files and carry the dead pid. The
    // others stay because the writer is alive, the target has another extension, or no pid can be
    // read from the name.
    const std::vector<std::string> temps = {"a.program.tmp-" + killed, "b.program.tmp-" + killed + "-Xy12Zq",
                                            "b.program.tmp-" + running + "-Xy12Zq", "notes.txt.tmp-" + killed,
                                            "a.program.tmp-junk"};
    for (const auto& name : temps) TempFolder::Write(folder.File(name), "half");

    engine::AtomicFile::RemoveStaleTempsIn(folder.path, ".program");
    EXPECT_EQ(folder.Entries(), (std::vector<std::string>{"a.program", "a.program.tmp-junk", "b.program",
                                                          "b.program.tmp-" + running + "-Xy12Zq", "notes.txt",
                                                          "notes.txt.tmp-" + killed}));
}

TEST_F(FileSettingsStoreTest, MovingAsideNeverOverwritesEarlierCopies) {
    // Occupy the names of this second and the next ones, so the copies need a suffix.
    std::vector<std::string> placeholders;
    std::time_t now = std::time(nullptr);
    // Three names leave room for the clock to tick over while the two stores below are opened.
    for (int s = 0; s < 3; ++s) {
        std::time_t t = now + s;
        std::tm utc{};
        gmtime_r(&t, &utc);
        char stamp[32];
        // Has to build the same UTC stamp as the store does, or the placeholders would block
        // nothing. Second 1700000000, for example, gives 20231114T221320Z: 16 characters, which
        // fit the buffer with their ending NUL.
        std::strftime(stamp, sizeof stamp, "%Y%m%dT%H%M%SZ", &utc);
        placeholders.push_back(folder.File(std::string("settings.json.damaged-") + stamp));
        TempFolder::Write(placeholders.back(), "placeholder");
    }
    // The second pass meets the placeholders and also the copy made by the first, so the suffix
    // has to avoid both.
    for (const std::string damage : {"first damage", "second damage"}) {
        TempFolder::Write(SettingsPath(), damage);
        testing::internal::CaptureStderr();
        FileSettingsStore store(folder.path);
        // Ends the capture and drops the warning, which is not what this test is about.
        testing::internal::GetCapturedStderr();
    }
    for (const auto& placeholder : placeholders) EXPECT_EQ(TempFolder::Read(placeholder), "placeholder");
    std::vector<std::string> copies;
    for (const auto& name : EntriesStartingWith(folder, "settings.json.damaged-"))
        copies.push_back(TempFolder::Read(folder.File(name)));
    // Sorted by content, so the test does not depend on which suffixes were chosen. Three
    // placeholders and two damaged files must give five copies; an overwritten one would be
    // missing here.
    std::sort(copies.begin(), copies.end());
    EXPECT_EQ(copies, (std::vector<std::string>{"first damage", "placeholder", "placeholder", "placeholder",
                                                "second damage"}));
}

// Each step of the atomic replacement failing, as a full disk or a denied folder would.
TEST_F(FileSettingsStoreTest, FailedWriteKeepsOldFileWarnsOnceAndIsRetried) {
    const std::vector<std::pair<FileStep, int>> cases = {
        {FileStep::CreateTemp, EACCES},
        {FileStep::Write, ENOSPC},
        {FileStep::SyncFile, EIO},
        {FileStep::Rename, EACCES},
    };
    for (const auto& [step, error] : cases) {
        SCOPED_TRACE(static_cast<int>(step));
        TempFolder caseFolder;
        std::string path = caseFolder.File("settings.json");
        FileSettingsStore store(caseFolder.path);
        // Saved before the fault is set, so there is an old file for the failing saves to leave
        // alone.
        store.SetInt("Coins", 1);
        const std::string old = TempFolder::Read(path);

        // The init-captures copy the values because a lambda cannot capture structured bindings by
        // plain name before C++20.
        FileFaults::Set([step = step, error = error](FileStep at) { return at == step ? error : 0; });
        testing::internal::CaptureStderr();
        // Two saves fail in a row, and the single line expected below shows that the second one
        // stays silent.
        store.SetInt("Coins", 2);
        store.SetString("Name", "Ada");
        std::string warning = testing::internal::GetCapturedStderr();
        EXPECT_EQ(CountLines(warning), 1) << warning;
        EXPECT_NE(warning.find(path), std::string::npos) << warning;
        EXPECT_NE(warning.find(std::strerror(error)), std::string::npos) << warning;
        EXPECT_EQ(TempFolder::Read(path), old);
        EXPECT_EQ(caseFolder.Entries(), std::vector<std::string>{"settings.json"}) << "temp file left behind";
        // Memory runs ahead of the file here: the store answers 2 while the file still holds 1.
        EXPECT_EQ(store.GetInt("Coins", 0), 2);
        EXPECT_TRUE(store.SaveFailing());

        // The next write after the fault is gone saves everything held in memory.
        FileFaults::Set({});
        testing::internal::CaptureStderr();
        store.SetInt("Other", 3);
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
        EXPECT_FALSE(store.SaveFailing());
        // Only Other was set after the fault ended, so finding Coins at 2 and Name in the file
        // shows that a save writes the whole set of values and not just the changed key.
        FileSettingsStore reopened(caseFolder.path);
        EXPECT_EQ(reopened.GetInt("Coins", 0), 2);
        EXPECT_EQ(reopened.GetString("Name", ""), "Ada");
        EXPECT_EQ(reopened.GetInt("Other", 0), 3);

        // After a success, a new failure is worth a new warning.
        FileFaults::Set([step = step, error = error](FileStep at) { return at == step ? error : 0; });
        testing::internal::CaptureStderr();
        store.SetInt("Coins", 4);
        EXPECT_EQ(CountLines(testing::internal::GetCapturedStderr()), 1);
        // Cleared before the next case, whose first save has to succeed.
        FileFaults::Set({});
    }
}

// A real failing write, also for root: the file size limit makes write() fail with
// EFBIG halfway through the temp file, as a full disk does.
TEST_F(FileSettingsStoreTest, WriteCutShortByTheFileSizeLimitKeepsOldFile) {
    FileSettingsStore store(folder.path);
    store.SetString("Name", "Ada");
    const std::string old = TempFolder::Read(SettingsPath());

    rlimit saved{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
    // By default SIGXFSZ ends the process when a write passes the limit. Ignored, it lets write()
    // fail with EFBIG instead.
    auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    // The capture of gtest sends stderr to a temp file, which the size limit would cover as well,
    // so this test uses another one.
    PipeStderr capture;
    rlimit limited = saved;
    // The document with a name of 200 characters cannot fit in 64 bytes, so the write stops
    // partway. Only the soft limit is lowered, because raising it again up to the hard limit needs
    // no privilege.
    limited.rlim_cur = 64;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &limited), 0);
    store.SetString("Name", std::string(200, 'x'));
    ::setrlimit(RLIMIT_FSIZE, &saved);
    // Put back only after the limit is lifted; in the other order a write past the limit could
    // still end the process.
    std::signal(SIGXFSZ, oldHandler);
    std::string warning = capture.Finish();

    EXPECT_EQ(CountLines(warning), 1) << warning;
    EXPECT_EQ(TempFolder::Read(SettingsPath()), old);
    EXPECT_EQ(folder.Entries(), std::vector<std::string>{"settings.json"});
    // Sets only Coins; the long name, still held in memory from the failed save, has to reach the
    // file with it.
    store.SetInt("Coins", 1);
    FileSettingsStore reopened(folder.path);
    EXPECT_EQ(reopened.GetString("Name", ""), std::string(200, 'x'));
    EXPECT_EQ(reopened.GetInt("Coins", 0), 1);
}

// A read-only folder as the fault hook plays it: nothing can be created, renamed or moved
// in it. (Root writes into folders whatever their permissions say, and CI runs as root.)
int ReadOnlyFolder(FileStep step) {
    // These are the steps that change the folder's entries. Reading is let through, so a file
    // already there can still be loaded.
    return step == FileStep::CreateTemp || step == FileStep::Rename || step == FileStep::MoveAside ? EACCES : 0;
}

TEST_F(FileSettingsStoreTest, ReadOnlyFolderKeepsOldFile) {
    FileSettingsStore store(folder.path);
    store.SetInt("Coins", 1);
    const std::string old = TempFolder::Read(SettingsPath());
    FileFaults::Set(ReadOnlyFolder);
    testing::internal::CaptureStderr();
    store.SetInt("Coins", 2);
    // A second failure in a row, which must add no second warning.
    store.SetInt("Coins", 3);
    std::string warning = testing::internal::GetCapturedStderr();
    FileFaults::Set({});
    EXPECT_EQ(CountLines(warning), 1) << warning;
    EXPECT_NE(warning.find(std::strerror(EACCES)), std::string::npos) << warning;
    EXPECT_EQ(TempFolder::Read(SettingsPath()), old);
    EXPECT_EQ(folder.Entries(), std::vector<std::string>{"settings.json"});
    store.SetInt("Other", 4);
    // The file goes from 1 straight to 3, the last value set while saving failed; 2 was never
    // stored.
    EXPECT_EQ(FileSettingsStore(folder.path).GetInt("Coins", 0), 3);
}

// A damaged file that cannot be moved aside is not overwritten either; once the folder
// lets it move, the next save moves it and saves.
TEST_F(FileSettingsStoreTest, DamagedFileInAReadOnlyFolderIsKeptUntilItCanMove) {
    TempFolder::Write(SettingsPath(), "{\"damaged");
    FileFaults::Set(ReadOnlyFolder);
    testing::internal::CaptureStderr();
    // Reading is allowed, so the damage is found, but moving the file aside fails. That gives the
    // first warning; the failed save of 2 gives the second, and the save of 3 adds none.
    FileSettingsStore store(folder.path);
    store.SetInt("Coins", 2);
    store.SetInt("Coins", 3);
    std::string warnings = testing::internal::GetCapturedStderr();
    FileFaults::Set({});
    EXPECT_EQ(CountLines(warnings), 2) << "one for the damage, one for the failing saves: " << warnings;
    EXPECT_EQ(TempFolder::Read(SettingsPath()), "{\"damaged");
    EXPECT_EQ(folder.Entries(), std::vector<std::string>{"settings.json"});

    testing::internal::CaptureStderr();
    store.SetInt("Other", 4);
    warnings = testing::internal::GetCapturedStderr();
    // One more line is expected although this save succeeds, since the damaged file is moved only
    // now.
    EXPECT_EQ(CountLines(warnings), 1) << warnings;
    auto damaged = EntriesStartingWith(folder, "settings.json.damaged-");
    ASSERT_EQ(damaged.size(), 1u);
    EXPECT_EQ(TempFolder::Read(folder.File(damaged[0])), "{\"damaged");
    FileSettingsStore reopened(folder.path);
    // Coins was set only while the folder refused changes, so its 3 comes from the values kept in
    // memory.
    EXPECT_EQ(reopened.GetInt("Coins", 0), 3);
    EXPECT_EQ(reopened.GetInt("Other", 0), 4);
}

} // namespace
