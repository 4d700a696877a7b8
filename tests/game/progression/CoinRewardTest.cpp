// The coin burst: one completion when the coin created last lands, 0.55 to 1.1 s after
// the call; every coin scatters near the burst's point and ends on the coin icon where
// it was when the burst began; no coin is left; a burst of none never completes.
#include "../SceneTestFixture.h"

#include "engine/Engine.h"
#include "engine/assets/Resources.h"
#include "engine/audio/AudioLog.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UiLayout.h"
#include "game/progression/CoinReward.h"
#include "game/scene/UiFactory.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

namespace {

class CoinRewardTest : public SceneTestFixture {
protected:
    void SetUp() override {
        SceneTestFixture::SetUp();
        engine::SceneManager::Register("burst", [](engine::Scene& scene) {
            engine::SceneObject& screen = UiFactory::Screen(scene, "WinMenu");
            engine::SceneObject& bar = UiFactory::Rect(screen, "CoinBar", {0.0f, 1.0f}, {190.0f, -90.0f}, {300.0f, 100.0f});
            UiFactory::Picture(UiFactory::Rect(bar, "CoinImage", {0.0f, 0.5f}, {50.0f, 0.0f}, {96.0f, 96.0f}), "Images/coin");
            auto& reward = UiFactory::Rect(screen, "CoinReward", {0.5f, 0.5f}, {100.0f, 300.0f}, {10.0f, 10.0f})
                               .AddComponent<CoinReward>();
            reward.CoinImage = scene.FindPath("WinMenu/CoinBar/CoinImage");
            reward.WinMenu = &screen;
            reward.DistanceParticule = 150;
        });
        engine::SceneManager::LoadNow("burst");
        engine::Engine::SetPreFrameStep([](float) { engine::UiLayout::Apply(*engine::SceneManager::Active()); });
        // After each advance, note where every flying coin is (removed ones included:
        // they go only at the end of the frame).
        engine::Engine::SetTweenStep([this](float dt) {
            engine::Tweens::Advance(dt);
            for (const auto& child : Screen().Children()) {
                if (child->Name != "CoinImage") continue;
                track[child.get()].push_back(child->transform.WorldPosition());
                if (child->IsRemoved() && !landed.count(child.get())) landed[child.get()] = engine::Time::FrameCount();
            }
        });
        engine::UiLayout::Apply(*engine::SceneManager::Active());
        Frames(1);
    }
    static engine::SceneObject& Screen() { return *engine::SceneManager::Active()->FindRoot("WinMenu"); }
    static CoinReward& Reward() { return *CoinReward::Instance; }
    static engine::Vec3 IconPosition() { return Reward().CoinImage->transform.WorldPosition(); }
    static int CoinsLeft() {
        int coins = 0;
        for (const auto& child : Screen().Children())
            if (child->Name == "CoinImage") ++coins;
        return coins;
    }
    // Runs until the completion, at most `limit` frames; the frames it took, or -1.
    static int FramesUntil(const int& completions, int limit = 120) {
        for (int frame = 1; frame <= limit; ++frame) {
            Frames(1);
            if (completions > 0) return frame;
        }
        return -1;
    }

    std::map<const engine::SceneObject*, std::vector<engine::Vec3>> track;
    std::map<const engine::SceneObject*, int64_t> landed; // the frame each coin landed in
};

TEST_F(CoinRewardTest, OneCoinCompletesBetweenHalfASecondAndASecondAfterTheCall) {
    Reward().Amount = 1;
    int completions = 0;
    Reward().Animate([&] { ++completions; });
    EXPECT_EQ(engine::AudioLog::PlayCount("Sounds/add-coin"), 1);
    EXPECT_EQ(CoinsLeft(), 1);
    const int frames = FramesUntil(completions);
    EXPECT_GE(frames, 33) << "0.55 s";
    EXPECT_LE(frames, 66) << "1.1 s";
    Frames(30);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(CoinsLeft(), 0);
}

TEST_F(CoinRewardTest, TenCoinsScatterThenLandOnTheIconWhereItWasAndCompleteOnce) {
    Reward().Amount = 10;
    const engine::Vec3 start = Reward().GetTransform().WorldPosition();
    const engine::Vec3 icon = IconPosition();
    int completions = 0;
    int64_t completedIn = -1;
    Reward().Animate([&] {
        ++completions;
        completedIn = engine::Time::FrameCount();
    });
    ASSERT_EQ(CoinsLeft(), 10);
    const engine::SceneObject* last = Screen().Children().back().get();
    // The icon moves while the coins fly: they still end where it was.
    Frames(5);
    engine::Transform& iconTransform = Reward().CoinImage->transform;
    iconTransform.SetLocalPosition(iconTransform.LocalPosition() + engine::Vec3(200.0f, 0.0f, 0.0f));
    ASSERT_GT(FramesUntil(completions), 0);
    Frames(60);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(CoinsLeft(), 0) << "every coin removes itself when it lands";
    ASSERT_EQ(track.size(), 10u);
    for (const auto& [coin, path] : track) {
        ASSERT_FALSE(path.empty());
        EXPECT_NEAR(path.back().x, icon.x, 1e-3f);
        EXPECT_NEAR(path.back().y, icon.y, 1e-3f);
        // The scatter point lies in the square of half-width 150 about the start; the
        // out-back ease passes it by at most about a tenth of the way.
        for (const engine::Vec3& p : path) {
            EXPECT_LE(std::abs(p.x - start.x), 150.0f * 1.11f + std::abs(icon.x - start.x));
        }
        EXPECT_NEAR(path.front().x, start.x, 150.0f * 0.2f) << "the first step leaves from the burst's point";
    }
    ASSERT_EQ(landed.size(), 10u);
    EXPECT_EQ(completedIn, landed[last]) << "the completion follows the coin created last";
    int64_t first = landed.begin()->second, latest = first;
    for (const auto& [coin, frame] : landed) {
        first = std::min(first, frame);
        latest = std::max(latest, frame);
    }
    EXPECT_LT(first, latest) << "each coin has its own timing";
}

TEST_F(CoinRewardTest, ABurstOfNoCoinsPlaysItsSoundAndNeverCompletes) {
    Reward().Amount = 0;
    int completions = 0;
    Reward().Animate([&] { ++completions; });
    Frames(120);
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(CoinsLeft(), 0);
    EXPECT_EQ(engine::AudioLog::PlayCount("Sounds/add-coin"), 1);
}

} // namespace
