// CameraTest: ScreenToWorldPoint undoes WorldToScreenPoint, for a turned and tilted
// camera on a 9:16 and a 9:19.5 screen, over a grid of points around the view and its
// edges (where a marker of an off-screen miss is placed).
#include "engine/EngineContext.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"

#include <gtest/gtest.h>

namespace {

TEST(Camera, ScreenToWorldPointUndoesWorldToScreenPoint) {
    engine::EngineContext::Get().Reset();
    engine::SceneManager::Register("Eye", [](engine::Scene& scene) {
        engine::SceneObject& eye = scene.CreateObject("Eye");
        eye.transform.SetLocalPosition({12.0f, 7.9f, -2.1f});
        eye.transform.SetLocalEulerAngles({18.0f, -96.0f, 0.0f});
        eye.AddComponent<engine::Camera>().FieldOfView = 49.0f;
    });
    ASSERT_TRUE(engine::SceneManager::LoadNow("Eye"));
    const engine::Camera& camera = *engine::Camera::Main();
    for (const float aspect : {16.0f / 9.0f, 19.5f / 9.0f}) {
        engine::Screen::SetAspect(aspect);
        const float w = engine::Screen::Width(), h = engine::Screen::Height();
        for (const float x : {0.0f, 100.0f, 0.5f * w, w - 100.0f, w})
            for (const float y : {0.0f, 320.0f, 0.5f * h, h})
                for (const float depth : {0.5f, 5.0f, 30.0f}) {
                    const engine::Vec3 world = camera.ScreenToWorldPoint({x, y, depth});
                    const engine::Vec3 back = camera.WorldToScreenPoint(world);
                    EXPECT_NEAR(back.x, x, 0.05f) << x << ", " << y << " at " << depth << ", 9:" << 9.0f * aspect;
                    EXPECT_NEAR(back.y, y, 0.05f) << x << ", " << y << " at " << depth << ", 9:" << 9.0f * aspect;
                    EXPECT_NEAR(back.z, depth, 1e-3f * depth) << x << ", " << y << " at " << depth;
                }
    }
    engine::EngineContext::Get().Reset();
}

} // namespace
