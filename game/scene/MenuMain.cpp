// MenuMain: the main menu's layout. From the top edge down: the coin and trophy
// counters with the settings button and its pop-out, the title, the nickname field and
// the rank panel; from the bottom edge up: the Play button and the three upgrade items.
// A taller screen only widens the gap in the middle.
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "game/menus/MainMenuManager.h"
#include "game/menus/PressFeedback.h"
#include "game/menus/SettingsMenu.h"
#include "game/menus/SettingsMenuItem.h"
#include "game/scene/MenuScreens.h"
#include "game/scene/MenuWidgets.h"
#include "game/scene/UiFactory.h"
#include "game/state/StoredValues.h"

#include <functional>

using namespace MenuWidgets;

namespace {

const engine::Vec2 Top{0.5f, 1.0f};
const engine::Vec2 TopLeft{0.0f, 1.0f};
const engine::Vec2 TopRight{1.0f, 1.0f};
const engine::Vec2 Bottom{0.5f, 0.0f};

// One upgrade item: a coloured card that is itself the button, with its title, icon,
// level, price beside a coin, and the corner marker shown while the next level can be
// bought. The code finds the last four by name.
engine::SceneObject& UpgradeCard(engine::SceneObject& screen, const std::string& name, float x, engine::Color32 color,
                                 const std::string& title,
                                 const std::function<void(engine::SceneObject&, engine::Vec2, float)>& icon) {
    engine::SceneObject& card = ButtonAt(screen, name, Bottom, {x, 640.0f}, {320.0f, 410.0f}, color, "", 0.0f);
    card.GetComponent<engine::Image>()->CornerRadius = 44.0f;
    const engine::Vec2 centre{0.5f, 0.5f};
    TextAt(card, "Title", {0.5f, 1.0f}, {0.0f, -50.0f}, {300.0f, 64.0f}, title, 50.0f);
    icon(card, {0.0f, 60.0f}, 140.0f);
    TextAt(card, "LevelText", centre, {0.0f, -50.0f}, {300.0f, 64.0f}, "LVL 1", 54.0f);
    PanelAt(card, "PriceBar", centre, {0.0f, -140.0f}, {250.0f, 84.0f}, Colors::Shade, 42.0f);
    PictureAt(card, "Coin", centre, {-70.0f, -140.0f}, {70.0f, 70.0f}, CoinIcon);
    TextAt(card, "Price", centre, {30.0f, -140.0f}, {150.0f, 70.0f}, "15", 56.0f, Colors::Yellow);
    // The marker: a green badge over the card's top-right corner.
    engine::SceneObject& marker = PanelAt(card, "Upgrade", {1.0f, 1.0f}, {-20.0f, -10.0f}, {120.0f, 84.0f},
                                          Colors::Green, 42.0f);
    UiFactory::Label(UiFactory::Stretch(marker, "Text"), "UP!", 46.0f);
    marker.SetActive(false);
    return card;
}

// A switch of the settings pop-out: the icon is the button's own picture.
engine::SceneObject& SettingsSwitch(engine::SceneObject& parent, const std::string& name, float y) {
    engine::SceneObject& button = PictureAt(parent, name, TopRight, {-100.0f, y}, {130.0f, 130.0f}, "");
    button.AddComponent<engine::Button>();
    button.AddComponent<SettingsMenuItem>();
    // Hidden until the settings button opens the pop-out.
    button.SetActive(false);
    return button;
}

} // namespace

namespace MenuScreens {

void BuildMainMenu(engine::SceneObject& screen) {
    Backdrop(screen, Colors::Sky);
    auto& menu = screen.AddComponent<MainMenuManager>();

    // Top bar.
    menu.CoinCount = CounterAt(screen, "Coin", "CoinIcon", CoinIcon, "CoinCount", TopLeft, {190.0f, -90.0f}).Number;
    menu.TrophyCount =
        CounterAt(screen, "Trophy", "TrophyIcon", TrophyIcon, "TrophyCount", TopLeft, {530.0f, -90.0f}).Number;
    engine::SceneObject& settings =
        ButtonAt(screen, "SettingsButton", TopRight, {-100.0f, -90.0f}, {130.0f, 130.0f}, Colors::Purple, "", 0.0f);
    CogIcon(settings, {0.0f, 0.0f}, 100.0f);
    menu.SettingsButton = &settings;
    settings.AddComponent<PressFeedback>();

    engine::SceneObject& popOut = UiFactory::Stretch(screen, "SettingsMenu");
    auto& settingsMenu = popOut.AddComponent<SettingsMenu>();
    settingsMenu.SoundsButton = &SettingsSwitch(popOut, "SoundsButton", -250.0f);
    settingsMenu.VibrateButton = &SettingsSwitch(popOut, "VibrateButton", -400.0f);

    // Title, nickname and rank.
    TextAt(screen, "Title", Top, {0.0f, -290.0f}, {1000.0f, 170.0f}, "SINKSHOT", 150.0f, Colors::Yellow);
    TextAt(screen, "PseudoCaption", Top, {0.0f, -410.0f}, {700.0f, 50.0f}, "YOUR NICKNAME", 40.0f);
    engine::SceneObject& field = UiFactory::Rect(screen, "PseudoField", Top, {0.0f, -500.0f}, {720.0f, 120.0f});
    UiFactory::Panel(field, Colors::Card, 60.0f);
    auto& input = field.AddComponent<engine::InputField>();
    input.CharacterLimit = static_cast<int>(StoredValues::PseudoCharacterLimit);
    input.Placeholder = "Your nickname";
    menu.PseudoField = &input;
    menu.RankContent = &RankPanel(screen, Top, {0.0f, -740.0f});

    // Upgrades and Play.
    TextAt(screen, "UpgradesTitle", Bottom, {0.0f, 905.0f}, {900.0f, 70.0f}, "UPGRADES", 60.0f);
    menu.ReloadItem = &UpgradeCard(screen, "ReloadItem", -345.0f, Colors::Blue, "RELOAD", StopwatchIcon);
    menu.ResistanceItem = &UpgradeCard(screen, "ResistanceItem", 0.0f, Colors::Orange, "TOWER", TowerIcon);
    menu.BallWeightItem = &UpgradeCard(screen, "BallWeightItem", 345.0f, Colors::Pink, "BALL", CannonBallIcon);
    menu.PlayButton = &ButtonAt(screen, "PlayButton", Bottom, {0.0f, 230.0f}, {780.0f, 230.0f}, Colors::Green, "PLAY", 130.0f);
    menu.PlayButton->AddComponent<PressFeedback>().Breathe = true;
}

} // namespace MenuScreens
