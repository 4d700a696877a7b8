// SINKSHOT_ASSERT through the scene-building contracts: a missing child or component stops
// a debug build with a message that names the object and what it lacks.
#include "engine/core/Assert.h"

#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"

#include <gtest/gtest.h>

namespace {

#ifndef NDEBUG
TEST(AssertDeathTest, AMissingChildOrComponentNamesTheObjectAndWhatIsMissing) {
    engine::SceneObject tower("TowerPlayer");
    engine::SceneObject& top = tower.AddChild("Tower_Top_Custom");
    EXPECT_DEATH(top.RequireChild("Smoke"), "\"TowerPlayer/Tower_Top_Custom\" has no child \"Smoke\"");
    EXPECT_DEATH(tower.RequireComponent<engine::Camera>("Camera"), "\"TowerPlayer\" has no Camera component");
    EXPECT_EQ(&tower.RequireChild("Tower_Top_Custom"), &top);
}
#endif

} // namespace
