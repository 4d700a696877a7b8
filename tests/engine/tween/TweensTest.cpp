// Tweens: moves end on their points at their times (counted from the frame after the
// sequence was made), eases shape the way, the completion runs once, and a removed
// object takes its sequence with it.
#include "engine/Engine.h"
#include "engine/EngineContext.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"
#include "tests/support/Frames.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

constexpr float Dt = FrameDt;

class TweensTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::EngineContext::Get().Reset();
        engine::Engine::SetTweenStep([](float dt) { engine::Tweens::Advance(dt); });
        engine::SceneManager::Register("tweens", [](engine::Scene& s) { s.CreateObject("mover"); });
        engine::SceneManager::LoadNow("tweens");
        Frames(2); // sequences made during play, not at frame 0
    }
    void TearDown() override { engine::EngineContext::Get().Reset(); }
    engine::SceneObject& Mover() { return *engine::SceneManager::Active()->FindRoot("mover"); }
    engine::Vec3 Where() { return Mover().transform.WorldPosition(); }
};

TEST(EaseTest, CurvesStartAtZeroEndAtOneAndOnlyOutBackOvershoots) {
    for (engine::Ease ease : {engine::Ease::Linear, engine::Ease::OutBack}) {
        EXPECT_NEAR(engine::EaseValue(ease, 0.0f), 0.0f, 1e-6f);
        EXPECT_NEAR(engine::EaseValue(ease, 1.0f), 1.0f, 1e-6f);
        EXPECT_NEAR(engine::EaseValue(ease, 2.0f), 1.0f, 1e-6f) << "time past the end is clamped";
    }
    EXPECT_NEAR(engine::EaseValue(engine::Ease::Linear, 0.3f), 0.3f, 1e-6f);
    float highest = 0.0f;
    for (int i = 0; i <= 100; ++i) highest = std::max(highest, engine::EaseValue(engine::Ease::OutBack, i / 100.0f));
    // The customary back overshoot (s = 1.70158) peaks about 10 % past the end.
    EXPECT_NEAR(highest, 1.1f, 0.01f);
    EXPECT_GT(engine::EaseValue(engine::Ease::OutBack, 0.3f), 0.3f) << "out-back leaves fast";
}

TEST_F(TweensTest, MovesFollowEachOtherAndEndOnTheirPointsAtTheirTimes) {
    Mover().transform.SetWorldPosition({10.0f, 0.0f, 0.0f});
    int completed = 0;
    engine::Tweens::Sequence(Mover())
        .MoveTo({70.0f, 0.0f, 0.0f}, 0.5f, engine::Ease::Linear)
        .MoveTo({70.0f, 30.0f, 0.0f}, 0.25f, engine::Ease::Linear)
        .OnComplete([&] { ++completed; });
    // Made between frames, as at the end of a routine: its time starts with the next one.
    Frames(15);
    EXPECT_NEAR(Where().x, 40.0f, 1e-3f) << "halfway through the first move (linear)";
    Frames(14);
    EXPECT_LT(Where().x, 70.0f);
    Frames(1);
    // 0.5 s after: on the first point (the frame's time beyond it goes to the next move).
    EXPECT_NEAR(Where().x, 70.0f, 1e-4f);
    EXPECT_NEAR(Where().y, 0.0f, 1e-3f);
    Frames(14);
    EXPECT_EQ(completed, 0);
    Frames(1);
    EXPECT_EQ(Where(), engine::Vec3(70.0f, 30.0f, 0.0f));
    EXPECT_EQ(completed, 1) << "completes in the frame the last move ends";
    Frames(30);
    EXPECT_EQ(completed, 1) << "and only once";
    EXPECT_EQ(engine::Tweens::Count(), 0u);
}

TEST_F(TweensTest, ARemovedObjectTakesItsSequenceWithItAndNeverCompletes) {
    bool completed = false;
    engine::Tweens::Sequence(Mover()).MoveTo({100.0f, 0.0f, 0.0f}, 0.2f, engine::Ease::Linear).OnComplete([&] {
        completed = true;
    });
    Frames(3);
    engine::SceneManager::Active()->Remove(Mover());
    Frames(30);
    EXPECT_FALSE(completed);
    EXPECT_EQ(engine::Tweens::Count(), 0u);

    // A reload removes everything the same way.
    engine::SceneManager::LoadNow("tweens");
    engine::Tweens::Sequence(Mover()).MoveTo({1.0f, 0.0f, 0.0f}, 0.2f, engine::Ease::Linear).OnComplete([&] {
        completed = true;
    });
    engine::SceneManager::LoadNow("tweens");
    Frames(30);
    EXPECT_FALSE(completed);
    EXPECT_EQ(engine::Tweens::Count(), 0u);
}

TEST_F(TweensTest, ACompletionMayStartTheNextSequenceAndAMoveStartsWhereTheObjectIs) {
    std::vector<int64_t> ends;
    engine::Tweens::Sequence(Mover()).MoveTo({5.0f, 0.0f, 0.0f}, 0.1f, engine::Ease::OutBack).OnComplete([&] {
        ends.push_back(engine::Time::FrameCount());
        engine::Tweens::Sequence(Mover()).MoveTo({5.0f, 9.0f, 0.0f}, 0.1f, engine::Ease::Linear).OnComplete([&] {
            ends.push_back(engine::Time::FrameCount());
        });
    });
    Frames(20);
    ASSERT_EQ(ends.size(), 2u);
    EXPECT_EQ(ends[1] - ends[0], 6) << "the second sequence counts from the frame after it was made";
    EXPECT_EQ(Where(), engine::Vec3(5.0f, 9.0f, 0.0f));
}

} // namespace
