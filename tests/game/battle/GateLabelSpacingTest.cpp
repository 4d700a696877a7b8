// GateLabelSpacingTest: a gate's label never covers the opponent's top. Gates of either
// side slide across the bot's top (sideways and up and down, on a full tower and on a
// sunk one, on a 9:16 and a 9:19.5 screen); at every frame the label's box on the screen
// stays off the box of the top's meshes (cap and cannon) and on the screen, and the label
// is back in its pane once the gate is clear of the top.
#include "BattleFixture.h"

#include "engine/assets/Resources.h"
#include "engine/math/Euler.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "game/battle/BoostsController.h"
#include "game/battle/GateLabelSpacing.h"

namespace {

struct ScreenBox {
    engine::Vec2 Min{1e9f}, Max{-1e9f};
    void Add(const engine::Vec3& world) {
        const engine::Vec3 p = engine::Camera::Main()->WorldToScreenPoint(world);
        Min = glm::min(Min, engine::Vec2(p.x, p.y));
        Max = glm::max(Max, engine::Vec2(p.x, p.y));
    }
    bool Overlaps(const ScreenBox& o) const { return Min.x < o.Max.x && o.Min.x < Max.x && Min.y < o.Max.y && o.Min.y < Max.y; }
};

// The screen box of every mesh under `object`, its own included.
void AddMeshes(const engine::SceneObject& object, ScreenBox& box) {
    if (!object.ActiveInHierarchy()) return;
    if (object.GetComponent<engine::MeshRenderer>()) {
        const engine::Mat4 world = object.transform.WorldMatrix();
        for (int corner = 0; corner < 8; ++corner) {
            const engine::Vec3 local((corner & 1) ? 0.5f : -0.5f, (corner & 2) ? 0.5f : -0.5f, (corner & 4) ? 0.5f : -0.5f);
            box.Add(engine::Vec3(world * engine::Vec4(local, 1.0f)));
        }
    }
    for (const auto& child : object.Children()) AddMeshes(*child, box);
}

// The label's extent in the gates' plane (along z and up), on the screen.
ScreenBox LabelBox(const engine::SceneObject& gate) {
    const engine::Vec3 at = gate.Find("Text")->transform.WorldPosition();
    ScreenBox box;
    for (float dz : {-0.5f, 0.5f})
        for (float dy : {-0.5f, 0.5f})
            box.Add(at + engine::Vec3(0.0f, dy * GateLabelSpacing::LabelHeight, dz * GateLabelSpacing::LabelWidth));
    return box;
}

class GateLabelSpacingTest : public BattleFixture {};

TEST_F(GateLabelSpacingTest, ALabelNeverCoversTheOpponentsTopAndGoesBackIntoItsPane) {
    struct Case {
        const char* What;
        bool IsBot;
        SlideMode Orientation;
        engine::Vec3 Start;
        bool PassesTheTop; // comes clear of the top on its slide
    };
    // Each slides across the top at the fastest speed, to its bound and back.
    const Case cases[] = {
        {"the bot's gate, sideways, at the muzzle's height", true, SlideMode::HORIZONTAL, {-1.5f, 3.6f, 0.6f}, false},
        {"the bot's gate, sideways, low", true, SlideMode::HORIZONTAL, {-1.5f, 3.0f, 0.6f}, false},
        {"the player's gate, sideways", false, SlideMode::HORIZONTAL, {-1.5f, 3.9f, -0.9f}, true},
        {"the bot's gate, up and down, in front of the top", true, SlideMode::VERTICAL, {-1.5f, 5.4f, -0.9f}, true},
    };
    for (const float aspect : {16.0f / 9.0f, 19.5f / 9.0f})
        for (const int floors : {8, 5})
            for (const Case& c : cases) {
                engine::Screen::SetAspect(aspect);
                Build();
                Frames(1);
                bot->Enabled = false;
                player->Enabled = false;
                SetFloors(*botTower, floors);
                engine::SceneObject* gate = engine::Resources::LoadTemplate("Prefabs/Boost");
                auto& setup = *gate->GetComponent<BoostsController>();
                setup.IsBot = c.IsBot;
                setup.Orientation = c.Orientation;
                setup.Speed = 1.6f;
                engine::SceneObject& copy = scene->Spawn(*gate, c.Start, engine::Euler::ToQuat({180.0f, 90.0f, -90.0f}));
                copy.SetTag(c.IsBot ? "BoostBot" : "BoostPlayer");

                const std::string where = std::string(c.What) + ", 9:" + std::to_string(aspect * 9.0f) + ", " +
                                          std::to_string(floors) + " floors";
                int covered = 0, beside = 0, inPaneClear = 0;
                for (int frame = 0; frame < 240; ++frame) {
                    Frames(1);
                    ScreenBox top;
                    AddMeshes(*botTower->TowerTop, top);
                    const ScreenBox label = LabelBox(copy);
                    if (label.Overlaps(top)) ++covered;
                    EXPECT_TRUE(label.Min.x > 0.0f && label.Max.x < engine::Screen::Width()) << where << ": off the screen at frame " << frame << ", " << label.Min.x << " to " << label.Max.x;
                    const engine::Vec3 own = copy.Find("Text")->transform.LocalPosition();
                    if (own.y != 0.0f) ++beside;
                    // A gate well clear of the top has its label in its pane.
                    ScreenBox pane;
                    AddMeshes(*copy.Find("Frame"), pane);
                    pane.Min -= engine::Vec2(60.0f);
                    pane.Max += engine::Vec2(60.0f);
                    if (!pane.Overlaps(top)) {
                        EXPECT_EQ(own.y, 0.0f) << where << ": beside the pane with the gate clear of the top";
                        ++inPaneClear;
                    }
                }
                EXPECT_EQ(covered, 0) << where << ": the label covers the top in " << covered << " frames";
                EXPECT_GT(beside, 0) << where << ": the gate never passed in front of the top";
                if (c.PassesTheTop) {
                    EXPECT_GT(inPaneClear, 0) << where << ": never clear of the top";
                }
            }
}

} // namespace
