// The scene's change record: what each reader is told, and when entries go.
#include "engine/core/Scene.h"

#include <gtest/gtest.h>

namespace {

using engine::SceneChange::Parent;
using engine::SceneChange::Pose;
using engine::SceneChange::Shape;

// Two readers that drain at different moments each learn of every change once, and
// a change made after one of them read an entry still reaches it.
TEST(SceneChangesTest, EachReaderLearnsOfEveryChangeSinceItLastLooked) {
    engine::Scene scene("Changes");
    engine::SceneChanges& changes = scene.Changes();
    engine::SceneObject& parent = scene.CreateObject("Parent");
    engine::SceneObject& child = scene.CreateObject("Child", &parent);
    const int early = changes.AddReader();
    const int late = changes.AddReader();

    child.transform.SetLocalPosition({1.0f, 0.0f, 0.0f});
    child.transform.SetLocalPosition({2.0f, 0.0f, 0.0f}); // the same entry
    uint64_t from = changes.Cursor(early);
    EXPECT_EQ(changes.Drain(early).size(), 1u);
    EXPECT_EQ(changes.WhatSince(child, from), Pose);
    EXPECT_EQ(changes.WhatSince(parent, from), 0);

    child.RecordChange(Shape); // read by `early` already: a new entry, old bits carried
    from = changes.Cursor(late);
    EXPECT_EQ(changes.Drain(late).size(), 2u);
    EXPECT_EQ(changes.WhatSince(child, from), Pose | Shape);
    from = changes.Cursor(early);
    EXPECT_EQ(changes.Drain(early).size(), 1u);
    EXPECT_NE(changes.WhatSince(child, from) & Shape, 0);

    // Nothing new: nothing to tell; and a write of the value already held is no change.
    child.transform.SetLocalPosition({2.0f, 0.0f, 0.0f});
    EXPECT_TRUE(changes.Drain(early).empty());
    EXPECT_TRUE(changes.Drain(late).empty());

    // Read by both: dropped at the end of the frame; unread by one: kept for it.
    child.SetParent(nullptr);
    from = changes.Cursor(late);
    changes.Drain(early);
    scene.RunStarts(); // the scene's own reader
    scene.CollectRemoved();
    EXPECT_EQ(changes.Pending(), 1u);
    EXPECT_NE(changes.WhatSince(child, from) & Parent, 0);
    changes.Drain(late);
    scene.RunStarts();
    scene.CollectRemoved();
    EXPECT_EQ(changes.Pending(), 0u);
    changes.RemoveReader(early);
    changes.RemoveReader(late);
}

// A reader that joins after an object's entry was listed still hears of the object's
// next change.
TEST(SceneChangesTest, AReaderThatJoinsLateHearsOfTheNextChange) {
    engine::Scene scene("Changes");
    engine::SceneChanges& changes = scene.Changes();
    engine::SceneObject& object = scene.CreateObject("Object"); // listed for the scene's own reader
    const int reader = changes.AddReader();
    const uint64_t from = changes.Cursor(reader);
    object.transform.SetLocalPosition({1.0f, 0.0f, 0.0f});
    EXPECT_EQ(changes.Drain(reader).size(), 1u);
    EXPECT_TRUE(changes.AnySince(from, Pose));
    EXPECT_EQ(changes.WhatSince(object, from), Pose);
    changes.RemoveReader(reader);
}

// Templates record nothing; an object that went is never handed to a reader.
TEST(SceneChangesTest, NothingIsHandedOverThatNoReaderCouldUse) {
    engine::Scene scene("Changes");
    engine::SceneChanges& changes = scene.Changes();
    const int reader = changes.AddReader();
    engine::SceneObject prefab("Prefab");
    prefab.transform.SetLocalPosition({1.0f, 0.0f, 0.0f});
    EXPECT_EQ(changes.Pending(), 0u);

    engine::SceneObject& doomed = scene.CreateObject("Doomed");
    doomed.transform.SetLocalPosition({3.0f, 0.0f, 0.0f});
    scene.Remove(doomed);
    scene.CollectRemoved();
    const auto fresh = changes.Drain(reader);
    ASSERT_EQ(fresh.size(), 1u);
    EXPECT_EQ(fresh[0].Object, nullptr);
    changes.RemoveReader(reader);
}

} // namespace
