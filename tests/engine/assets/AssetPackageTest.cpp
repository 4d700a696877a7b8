// A package of files that arrives after start: its index tells Resources what is coming,
// so a sprite or a clip named before the bytes are in is already the real one, and the
// bytes land under the root as the files they were; an index or a package that does
// not hold together is refused and writes nothing.
#include "engine/assets/AssetPackage.h"

#include "tests/support/TempFolder.h"
#include "engine/EngineContext.h"
#include "engine/assets/Resources.h"

#include <gtest/gtest.h>

namespace {

using engine::AssetPackage;
using engine::Resources;

// The two sizes add up to the declared 9, and the files take their bytes in list order with
// nothing between them: of "BEEPdot!!", bytes 0 to 3 are beep.wav and 4 to 8 are dot.png.
const char* const Index = R"({"size": 9, "files": [
    {"path": "Sounds/beep.wav", "size": 4},
    {"path": "Images/Flags/dot.png", "size": 5}]})";

class AssetPackageTest : public ::testing::Test {
protected:
    // Resources is used through static calls, so a root or an expected file could outlive its
    // test. The context is therefore reset on both sides of each test, and the root is set after
    // the reset so that it stays in force.
    void SetUp() override {
        engine::EngineContext::Get().Reset();
        Resources::SetRoot(folder.path);
    }
    void TearDown() override { engine::EngineContext::Get().Reset(); }
    TempFolder folder;
};

TEST_F(AssetPackageTest, ExpectedFilesAreFoundBeforeTheyArriveAndReadAfter) {
    const auto package = AssetPackage::FromIndex(Index);
    ASSERT_TRUE(package);
    package->Expect();

    const std::string sprite = folder.File("Images/Flags/dot.png");
    // A sprite load answers with the name itself when the file is there or expected, and with an
    // empty string when it is missing.
    EXPECT_EQ(Resources::LoadSprite("Images/Flags/dot"), "Images/Flags/dot");
    const auto clip = Resources::LoadAudioClip("Sounds/beep");
    ASSERT_TRUE(clip);
    // The clip was asked for without an extension and nothing is on disk yet, so ".wav" can only
    // have come from the index.
    EXPECT_EQ(clip->FilePath, folder.File("Sounds/beep.wav"));
    EXPECT_TRUE(Resources::Expected(clip->FilePath));
    EXPECT_TRUE(Resources::Expected(sprite));
    // What the package does not hold is missing, as ever.
    EXPECT_EQ(Resources::LoadSprite("Images/Flags/none"), "");
    EXPECT_FALSE(Resources::Expected(folder.File("Sounds/none.wav")));

    std::string why;
    ASSERT_TRUE(package->Unpack("BEEPdot!!", &why)) << why;
    // Unpacking also ends the waiting: from here both files are found because they are on disk,
    // not because they are expected.
    EXPECT_FALSE(Resources::Expected(clip->FilePath));
    EXPECT_TRUE(Resources::ExpectedFiles().empty());
    EXPECT_EQ(Resources::ReadFile(clip->FilePath), "BEEP");
    EXPECT_EQ(Resources::ReadFile(sprite), "dot!!");
}

TEST_F(AssetPackageTest, FilesThatWillNotComeAreMissing) {
    AssetPackage::FromIndex(Index)->Expect();
    // Once the waiting is called off, a listed name gives the same empty string or null as a name
    // that was never in the index.
    Resources::StopExpecting();
    EXPECT_EQ(Resources::LoadSprite("Images/Flags/dot"), "");
    EXPECT_EQ(Resources::LoadAudioClip("Sounds/beep"), nullptr);
}

TEST_F(AssetPackageTest, BytesThatAreNotThePackagesWriteNothing) {
    const auto package = AssetPackage::FromIndex(Index);
    package->Expect();
    // Lengths 0, 8 and 10 against the 9 declared. The 8 bytes hold all of beep.wav, so an unpacker
    // that wrote file by file until the bytes ran out would leave a Sounds folder behind; the
    // empty folder below shows that the length is checked first.
    for (const std::string bytes : {"", "BEEPdot!", "BEEPdot!!!"}) {
        std::string why;
        EXPECT_FALSE(package->Unpack(bytes, &why)) << bytes.size();
        EXPECT_NE(why.find("index says 9"), std::string::npos) << why;
    }
    EXPECT_TRUE(folder.Entries().empty());
    // A package of the wrong length leaves both files expected, unlike a failed write, after which
    // the file counts as missing.
    EXPECT_EQ(Resources::ExpectedFiles().size(), 2u);
}

TEST_F(AssetPackageTest, AFileThatCannotBeWrittenIsMissingAndSaysSo) {
    const auto package = AssetPackage::FromIndex(R"({"size": 2, "files": [{"path": "Sounds/a.wav", "size": 2}]})");
    package->Expect();
    // A plain file holds the name the folder needs, so Sounds/a.wav cannot be created. The two
    // bytes match the index, which gets the call past the length check and makes the write the
    // step that fails.
    TempFolder::Write(folder.File("Sounds"), "a file where the folder should be");
    std::string why;
    EXPECT_FALSE(package->Unpack("ab", &why));
    EXPECT_NE(why.find("Sounds/a.wav"), std::string::npos) << why;
    EXPECT_EQ(Resources::LoadAudioClip("Sounds/a"), nullptr);
}

TEST_F(AssetPackageTest, IndexesThatDoNotHoldTogetherAreRefused) {
    // Reason is a fragment looked for in the message, so wording around it may change. Sizes must
    // sum to the package's exactly: 2 + 3 runs past 4, and 1 + 2 leaves a byte over. The size
    // 18446744073709551615 is the largest 64-bit value; added to 1 it wraps to 0, so a plain sum
    // would look small enough, yet it must be refused as past the end.
    const struct {
        const char* Text;
        const char* Reason;
    } cases[] = {
        {"not json", "not a JSON object"},
        {"[1, 2]", "not a JSON object"},
        {R"({"files": []})", "needs a size"},
        {R"({"size": -1, "files": []})", "needs a size"},
        {R"({"size": 1, "files": {}})", "needs a size"},
        {R"({"size": 1, "files": [{"path": "a"}]})", "needs a path and a size"},
        {R"({"size": 1, "files": [{"path": 3, "size": 1}]})", "needs a path"},
        {R"({"size": 1, "files": [{"path": "a", "size": 0.5}]})", "needs a path"},
        {R"({"size": 1, "files": [{"path": "../outside", "size": 1}]})", "outside the assets"},
        {R"({"size": 1, "files": [{"path": "/etc/passwd", "size": 1}]})", "outside the assets"},
        {R"({"size": 1, "files": [{"path": "Sounds//a", "size": 1}]})", "outside the assets"},
        {R"({"size": 1, "files": [{"path": "Sounds/./a", "size": 1}]})", "outside the assets"},
        {R"({"size": 1, "files": [{"path": "", "size": 1}]})", "outside the assets"},
        {R"({"size": 4, "files": [{"path": "a", "size": 2}, {"path": "b", "size": 3}]})", "past the package's end"},
        {R"({"size": 4, "files": [{"path": "a", "size": 1}, {"path": "b", "size": 18446744073709551615}]})",
         "past the package's end"},
        {R"({"size": 4, "files": [{"path": "a", "size": 1}, {"path": "b", "size": 2}]})", "do not fill"},
        {R"({"size": 4, "files": []})", "do not fill"},
    };
    for (const auto& c : cases) {
        std::string why;
        EXPECT_FALSE(AssetPackage::FromIndex(c.Text, &why)) << c.Text;
        EXPECT_NE(why.find(c.Reason), std::string::npos) << c.Text << ": " << why;
    }
    // Zero files filling zero bytes do hold together, so a size of 0 must not be taken for a
    // missing one.
    EXPECT_TRUE(AssetPackage::FromIndex(R"({"size": 0, "files": []})"));
}

} // namespace
