// MenuSaveWarning: the banner that says this device cannot keep the player's progress,
// over every screen at the top, in the menus' own look; hidden until it is needed.
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "game/menus/SaveWarning.h"
#include "game/scene/MenuScreens.h"
#include "game/scene/MenuWidgets.h"
#include "game/scene/UiFactory.h"

using namespace MenuWidgets;

namespace MenuScreens {

void BuildSaveWarning(engine::Scene& scene, engine::SceneObject& owner) {
    engine::SceneObject& screen = UiFactory::Screen(scene, "SaveWarning", 30);
    engine::SceneObject& banner =
        PanelAt(screen, "Banner", {0.5f, 1.0f}, {0.0f, -250.0f}, {1000.0f, 210.0f}, Colors::Ink, 40.0f);
    TextAt(banner, "Title", {0.5f, 0.5f}, {0.0f, 40.0f}, {960.0f, 80.0f}, "PROGRESS CAN'T BE SAVED", SmallestFontSize + 4.0f,
           Colors::Yellow);
    TextAt(banner, "Reason", {0.5f, 0.5f}, {0.0f, -45.0f}, {960.0f, 80.0f}, "Storage on this device is full or blocked",
           SmallestFontSize);
    screen.SetActive(false);
    owner.AddComponent<SaveWarning>().Banner = &screen;
}

} // namespace MenuScreens
