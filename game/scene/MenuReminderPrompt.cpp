// MenuReminderPrompt: the small card that asks, on the main menu after a victory,
// whether the game may remind the player to come back; hidden until it is needed.
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "game/menus/ReminderPrompt.h"
#include "game/scene/MenuScreens.h"
#include "game/scene/MenuWidgets.h"
#include "game/scene/UiFactory.h"

using namespace MenuWidgets;

namespace MenuScreens {

void BuildReminderPrompt(engine::Scene& scene, engine::SceneObject& owner) {
    engine::SceneObject& screen = UiFactory::Screen(scene, "ReminderPrompt", 20);
    const engine::Vec2 centre{0.5f, 0.5f};
    engine::SceneObject& card = PanelAt(screen, "Card", centre, {0.0f, 20.0f}, {900.0f, 330.0f}, Colors::Ink, 48.0f);
    TextAt(card, "Question", centre, {0.0f, 85.0f}, {840.0f, 90.0f}, "Remind me to come back?", 64.0f);
    engine::SceneObject& yes = ButtonAt(card, ReminderPrompt::YesButtonName, centre, {-200.0f, -70.0f}, {340.0f, 130.0f},
                                        Colors::Green, "YES", 64.0f);
    engine::SceneObject& no =
        ButtonAt(card, "ReminderNo", centre, {200.0f, -70.0f}, {340.0f, 130.0f}, Colors::Dusk, "NO", 64.0f);
    screen.SetActive(false);

    auto& prompt = owner.AddComponent<ReminderPrompt>();
    prompt.Prompt = &screen;
    prompt.YesButton = yes.GetComponent<engine::Button>();
    prompt.NoButton = no.GetComponent<engine::Button>();
}

} // namespace MenuScreens
