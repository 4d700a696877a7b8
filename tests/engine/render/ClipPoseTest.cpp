// The animator clips' poses over time, and the hidden state before any trigger.
#include "engine/render/ClipPose.h"

#include "engine/EngineContext.h"
#include "engine/core/Time.h"
#include "engine/render/Animator.h"

#include <gtest/gtest.h>

using engine::ClipPose;

// A null pointer stands for an object without an animator, which must draw unchanged: visible, at
// full alpha and scale. An animator that exists but has had no trigger is the opposite case and
// stays hidden.
TEST(ClipPose, NoAnimatorIsTheIdentityAndAnAnimatorThatPlayedNothingHides) {
    const ClipPose none = ClipPose::Of(nullptr);
    EXPECT_TRUE(none.Visible);
    EXPECT_EQ(none.Alpha, 1.0f);
    EXPECT_EQ(none.Scale, 1.0f);
    engine::Animator waiting;
    EXPECT_FALSE(ClipPose::Of(&waiting).Visible);
}

TEST(ClipPose, ClipsOverTime) {
    struct Case {
        const char* Clip;
        double Time;
        bool Visible;
        float Alpha, Scale, Rise;
    };
    // The rows at 1.0 s for Floating and 1.2 s for Play fix each clip's end as exclusive: at
    // exactly that time the pose is already hidden.
    const Case cases[] = {
        {"Floating", 0.0, true, 1.0f, 1.0f, 0.0f},
        {"Floating", 0.5, true, 0.83f, 1.0f, 0.75f},
        {"Floating", 0.99, true, 0.02f, 1.0f, 1.0f},
        {"Floating", 1.0, false, 0.0f, 1.0f, 0.0f},
        {"Play", 0.0, true, 1.0f, 0.5f, 0.0f},
        {"Play", 0.15, true, 1.0f, 1.2f, 0.0f},
        {"Play", 0.5, true, 1.0f, 1.0f, 0.0f},
        {"Play", 1.0, true, 0.5f, 1.0f, 0.0f},
        {"Play", 1.2, false, 0.0f, 1.0f, 0.0f},
        {"Wave", 7.0, true, 1.0f, 1.0f, 0.0f}, // not one of ours: drawn as is
    };
    for (const Case& c : cases) {
        const ClipPose p = ClipPose::Evaluate(c.Clip, c.Time);
        EXPECT_EQ(p.Visible, c.Visible) << c.Clip << " at " << c.Time;
        // A hidden pose's numbers are not compared, so those in the rows with Visible false have
        // no effect.
        if (!c.Visible) continue;
        EXPECT_NEAR(p.Alpha, c.Alpha, 0.02f) << c.Clip << " at " << c.Time;
        EXPECT_NEAR(p.Scale, c.Scale, 0.02f) << c.Clip << " at " << c.Time;
        EXPECT_NEAR(p.Rise, c.Rise, 0.02f) << c.Clip << " at " << c.Time;
    }
}

TEST(ClipPose, FollowsTheGameClockFromTheTrigger) {
    engine::EngineContext::Get().Reset();
    engine::Animator animator;
    // One frame passes before the trigger, so the clip's age and the time since the reset differ
    // by 0.05 s. A pose timed from the reset would be read at 0.2 s instead of 0.15 s.
    engine::Time::BeginFrame(0.05f);
    animator.SetTrigger("Play");
    for (int i = 0; i < 3; ++i) engine::Time::BeginFrame(0.05f); // 0.15 s later: the top of the pop
    EXPECT_NEAR(ClipPose::Of(&animator).Scale, 1.2f, 0.02f);
    // With the three frames above this makes 28 * 0.05 = 1.4 s, past the 1.2 s at which Play ends.
    for (int i = 0; i < 25; ++i) engine::Time::BeginFrame(0.05f);
    EXPECT_FALSE(ClipPose::Of(&animator).Visible);
    engine::EngineContext::Get().Reset();
}
