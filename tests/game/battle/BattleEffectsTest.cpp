// BattleEffectsTest: the praise words and their colours, the timed self-removal and the
// scrolling texture.
#include "BattleFixture.h"

#include "engine/render/MeshRenderer.h"
#include "engine/ui/Text.h"
#include "game/battle/AnimatedTexture.h"
#include "game/battle/DestroyObject.h"
#include "game/battle/PerfectHelper.h"

#include <map>

namespace {

// Runs each effect in an otherwise empty scene: praise is written to a loose label, while the
// removal and the scrolling are components driven by engine frames. The scene pointer is set here
// because Build, which otherwise sets it, is not called.
class BattleEffectsTest : public BattleFixture {
protected:
    void SetUp() override {
        BattleFixture::SetUp();
        engine::SceneManager::Register("Effects", [](engine::Scene&) {});
        engine::SceneManager::LoadNow("Effects");
        scene = engine::SceneManager::Active();
    }
};

TEST_F(BattleEffectsTest, PraiseWritesTheWordInItsColourAndIgnoresUnknownTypes) {
    struct Row {
        PerfectText Type;
        const char* Word;
        engine::Color32 Colour;
    };
    const Row rows[] = {{PerfectText::PERFECT, "PERFECT!", {221, 66, 211, 255}},
                        {PerfectText::AMAZING, "AMAZING!", {100, 193, 243, 255}},
                        {PerfectText::GREAT, "GREAT!", {219, 111, 75, 255}}};
    engine::Text label;
    for (const Row& row : rows) {
        // Comparing addresses shows that the label passed in comes back, not a copy.
        EXPECT_EQ(&PerfectHelper::CreatePerfectText(label, row.Type), &label);
        EXPECT_EQ(label.text, row.Word);
        EXPECT_EQ(label.Color, row.Colour);
    }
    // The value 3 matches no word, so the label keeps what the last row wrote.
    PerfectHelper::CreatePerfectText(label, static_cast<PerfectText>(3));
    EXPECT_EQ(label.text, "GREAT!");
    EXPECT_EQ(label.Color, (engine::Color32{219, 111, 75, 255}));
}

TEST_F(BattleEffectsTest, RandomPraiseIsEachWordAboutAThirdOfTheTime) {
    engine::Text label;
    std::map<std::string, int> seen;
    for (int i = 0; i < 3000; ++i) ++seen[PerfectHelper::GetRandomText(label).text];
    ASSERT_EQ(seen.size(), 3u);
    // With 3000 draws at one third each the standard deviation is about 26, so 100 allows nearly
    // four of them.
    for (const auto& [word, count] : seen) EXPECT_NEAR(count, 1000, 100) << word;
}

TEST_F(BattleEffectsTest, AnObjectGoesDurationSecondsAfterItStarts) {
    engine::SceneObject& object = scene->CreateObject("Doomed");
    object.AddComponent<DestroyObject>().duration = 2.0f;
    // A handle can still be asked after the object is destroyed; the reference cannot.
    const engine::ObjectHandle handle = object.Handle();
    Frames(1); // the object starts in this frame
    // At 60 frames a second 114 frames are 1.9 s, and the 6 after them reach 2.0 s.
    Frames(114);
    EXPECT_TRUE(handle.IsAlive()) << "gone before 1.9 s";
    Frames(6);
    EXPECT_FALSE(handle.IsAlive()) << "still there at 2.0 s";
}

TEST_F(BattleEffectsTest, TheTextureScrollsAtItsSpeedFromTheScenesOffset) {
    engine::SceneObject& water = scene->CreateObject("Water");
    auto& mesh = water.AddComponent<engine::MeshRenderer>();
    mesh.GetMaterial().TextureOffset = {0.25f, 0.75f};
    auto& scroll = water.AddComponent<AnimatedTexture>();
    scroll.SpeedX = 0.5f;
    Frames(1); // start: the offset is read, then the first frame's step
    const float first = mesh.GetMaterial().TextureOffset.x;
    // One second at 0.5 moves x by 0.5. Measuring from the first frame's offset leaves the
    // start-up step out.
    Frames(60);
    EXPECT_NEAR(mesh.GetMaterial().TextureOffset.x - first, 0.5f, 1e-4f);
    EXPECT_EQ(mesh.GetMaterial().TextureOffset.y, 0.75f);
    EXPECT_EQ(scroll.CurrentX, mesh.GetMaterial().TextureOffset.x);
}

} // namespace
