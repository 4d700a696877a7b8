// A slider's fill is a handle the slider holds, found by its conventional name in Create,
// so that the renderer draws it without interpreting names, and a copy finds its own.
#include "engine/EngineContext.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Slider.h"

#include <gtest/gtest.h>

namespace {

engine::SceneObject& BuildBar(engine::Scene& s, const std::string& name, bool withFill) {
    auto& bar = s.CreateObject(name);
    bar.AddComponent<engine::Slider>(); // before its children, as the builders do
    auto& area = bar.AddChild("Fill Area");
    if (withFill) area.AddChild("Fill");
    return bar;
}

class SliderTest : public ::testing::Test {
protected:
    void SetUp() override { engine::EngineContext::Get().Reset(); }
    void TearDown() override { engine::EngineContext::Get().Reset(); }
};

TEST_F(SliderTest, FindsItsFillInCreateAndACopyFindsItsOwn) {
    engine::SceneManager::Register("bars", [](engine::Scene& s) {
        BuildBar(s, "Bar", true);
        BuildBar(s, "Plain", false);
    });
    engine::SceneManager::LoadNow("bars");
    engine::Scene& scene = *engine::SceneManager::Active();

    engine::SceneObject& bar = *scene.FindRoot("Bar");
    EXPECT_EQ(bar.GetComponent<engine::Slider>()->FillObject(), bar.FindPath("Fill Area/Fill"));
    EXPECT_EQ(scene.FindRoot("Plain")->GetComponent<engine::Slider>()->FillObject(), nullptr);

    engine::SceneObject& copy = scene.Spawn(bar);
    EXPECT_EQ(copy.GetComponent<engine::Slider>()->FillObject(), copy.FindPath("Fill Area/Fill"));
}

} // namespace
