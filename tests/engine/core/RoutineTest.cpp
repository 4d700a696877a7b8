// Timed routines: start at once, wait exact frame counts, survive inactivity, end with
// their object.
#include "engine/Engine.h"
#include "engine/EngineContext.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "tests/support/Frames.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Marks go into a vector the test owns, so they can still be read once the component is gone. Set
// marks before starting the routine: its first part runs inside StartRoutine and dereferences the
// pointer at once.
struct Recorder : engine::ComponentBase<Recorder> {
    std::vector<int64_t>* marks = nullptr;
    double seconds = 1.0;
    engine::Routine WaitThenMark() {
        marks->push_back(-engine::Time::FrameCount()); // negative: the part run at start
        co_await engine::Wait(seconds);
        marks->push_back(engine::Time::FrameCount());
        co_await engine::NextFrame();
        marks->push_back(engine::Time::FrameCount());
    }
};

class RoutineTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Frame numbers are compared exactly, so each test needs the count to begin at zero again.
        engine::EngineContext::Get().Reset();
        engine::SceneManager::Register("routines", [](engine::Scene& s) { s.CreateObject("holder"); });
        engine::SceneManager::LoadNow("routines");
    }
    void TearDown() override { engine::EngineContext::Get().Reset(); }
    // The lookup is dereferenced unchecked, so call this only while the holder is still a root of
    // the active scene.
    engine::SceneObject& Holder() { return *engine::SceneManager::Active()->FindRoot("holder"); }
};

TEST_F(RoutineTest, RunsToFirstWaitAtOnceAndOneSecondIsSixtyFrames) {
    std::vector<int64_t> marks;
    auto& r = Holder().AddComponent<Recorder>();
    r.marks = &marks;
    Frames(3); // start from frame 3, as a routine started during play would
    r.StartRoutine(r.WaitThenMark());
    ASSERT_EQ(marks.size(), 1u) << "the routine must run up to its first wait inside the call";
    Frames(59);
    EXPECT_EQ(marks.size(), 1u) << "59 frames of 1/60 s are not yet one second";
    Frames(1);
    ASSERT_EQ(marks.size(), 2u);
    // Started at frame 3, the 60-frame wait ends at frame 63, and the mark after NextFrame is 64.
    EXPECT_EQ(marks[1], 3 + 60);
    Frames(1);
    ASSERT_EQ(marks.size(), 3u);
    EXPECT_EQ(marks[2], 3 + 61) << "NextFrame resumes in the very next frame";
}

TEST_F(RoutineTest, KeepsRunningWhileItsObjectIsInactive) {
    std::vector<int64_t> marks;
    auto& r = Holder().AddComponent<Recorder>();
    r.marks = &marks;
    r.seconds = 0.5;
    r.StartRoutine(r.WaitThenMark());
    Holder().SetActive(false);
    // Half a second is 30 frames of 1/60 s, and NextFrame takes one more, so 31 frames give all
    // three marks.
    Frames(31);
    EXPECT_EQ(marks.size(), 3u);
}

TEST_F(RoutineTest, EndsWithItsObjectAndItsHandleGoesNull) {
    std::vector<int64_t> marks;
    auto& r = Holder().AddComponent<Recorder>();
    r.marks = &marks;
    r.StartRoutine(r.WaitThenMark());
    // Taken before the removal, since Holder() could no longer find the object after the frame
    // ends.
    const engine::ObjectHandle handle(&Holder());
    engine::SceneManager::Active()->Remove(Holder());
    EXPECT_TRUE(handle.IsAlive()) << "removal takes effect at the end of the frame";
    Frames(1);
    EXPECT_FALSE(handle.IsAlive());
    // Twice the one-second wait: a routine still alive would have added its other two marks by
    // now.
    Frames(120);
    EXPECT_EQ(marks.size(), 1u);
}

TEST_F(RoutineTest, FrameDurationIsCapped) {
    // Five seconds stands for a long stall, and the test holds while MaxDeltaTime stays below
    // that.
    engine::Engine::Frame(5.0f);
    EXPECT_FLOAT_EQ(engine::Time::DeltaTime(), engine::Time::MaxDeltaTime);
}

} // namespace
