// Resources keeps what its loads found: a file that was there and a material that parsed
// are not asked of the file system again in the same run (the game looks a clip and a
// material up at every shot), a file that was missing is looked for again, and a new
// resource root starts afresh.
#include "tests/support/TempFolder.h"
#include "engine/EngineContext.h"
#include "engine/assets/Resources.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>

namespace {

using engine::Resources;

class ResourcesTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::EngineContext::Get().Reset();
        std::filesystem::create_directories(folder.File("Materials"));
        std::filesystem::create_directories(folder.File("Sounds"));
        Resources::SetRoot(folder.path);
    }
    void TearDown() override { engine::EngineContext::Get().Reset(); }
    TempFolder folder;
};

TEST_F(ResourcesTest, WhatALoadFoundIsKeptAndWhatWasMissingIsLookedForAgain) {
    TempFolder::Write(folder.File("Materials/Red.mat"), R"({"color": [255, 0, 0]})");
    TempFolder::Write(folder.File("Sounds/beep.wav"), "RIFF");
    const auto red = Resources::LoadMaterial("Materials/Red");
    ASSERT_TRUE(red);
    ASSERT_TRUE(Resources::LoadAudioClip("Sounds/beep"));
    EXPECT_EQ(Resources::LoadAudioClip("Sounds/late"), nullptr);

    // Gone from the disk, both still load as they were found; each load is a copy of its own.
    std::filesystem::remove(folder.File("Materials/Red.mat"));
    std::filesystem::remove(folder.File("Sounds/beep.wav"));
    const auto again = Resources::LoadMaterial("Materials/Red");
    ASSERT_TRUE(again);
    EXPECT_NE(again.get(), red.get());
    EXPECT_EQ(again->Color.r, 255);
    EXPECT_EQ(again->Color.g, 0);
    again->Color.g = 200;
    EXPECT_EQ(Resources::LoadMaterial("Materials/Red")->Color.g, 0) << "a caller's change reached the kept material";
    EXPECT_TRUE(Resources::LoadAudioClip("Sounds/beep"));

    // A file that was missing is found once it is there.
    TempFolder::Write(folder.File("Sounds/late.wav"), "RIFF");
    EXPECT_TRUE(Resources::LoadAudioClip("Sounds/late"));

    // Another root keeps nothing of the first.
    TempFolder other;
    Resources::SetRoot(other.path);
    EXPECT_EQ(Resources::LoadMaterial("Materials/Red"), nullptr);
    EXPECT_EQ(Resources::LoadAudioClip("Sounds/beep"), nullptr);
}

// A material file that does not parse is read again at each load, and says so each time.
TEST_F(ResourcesTest, AMaterialThatDoesNotParseIsNotKept) {
    TempFolder::Write(folder.File("Materials/Bad.mat"), "{ not json");
    const auto white = Resources::LoadMaterial("Materials/Bad");
    ASSERT_TRUE(white);
    TempFolder::Write(folder.File("Materials/Bad.mat"), R"({"color": [0, 0, 255]})");
    const auto mended = Resources::LoadMaterial("Materials/Bad");
    ASSERT_TRUE(mended);
    EXPECT_EQ(mended->Color.b, 255);
    EXPECT_EQ(mended->Color.r, 0);
}

} // namespace
