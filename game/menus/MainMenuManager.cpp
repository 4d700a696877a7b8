#include "game/menus/MainMenuManager.h"

#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/math/FloatText.h"
#include "engine/platform/HostMoments.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/menus/FindingOpponentManager.h"
#include "game/menus/MenuColors.h"
#include "game/menus/SettingsMenu.h"
#include "game/menus/StoredCounts.h"
#include "game/menus/UpgradeCardRows.h"
#include "game/progression/RankContent.h"
#include "game/progression/UpgradeItemHelper.h"
#include "game/services/storage/PreferenceService.h"
#include "game/state/Constants.h"
#include "game/state/DataState.h"
#include "game/state/StoredValues.h"

#include <string>

using Quorvale::Storage::PreferenceService;

namespace {
// A price as a plain number in general format: 40 shows as 40.
std::string FormatPrice(float price) { return engine::ShortestFloatText(price); }

// The object must carry a Button, as the result of the lookup is used unchecked.
void OnPress(engine::SceneObject* object, std::function<void()> action) {
    object->GetComponent<engine::Button>()->AddListener(std::move(action));
}
} // namespace

void MainMenuManager::Create() {
    ClaimInstance();
    // The rest belongs before the screen's first frame. It is done here, at creation,
    // so that a tap in the very first frame (the UI routes it before any Start) already
    // finds the buttons wired.

    // The field is filled before its listener exists, so filling it stores nothing.
    PseudoField->SetText(StoredValues::Pseudo());
    // Each change of the text is stored at once; there is no separate confirm step.
    PseudoField->AddTextChangedListener(
        [](const std::string& text) { PreferenceService::Set<std::string>(Constants::PLAYER_PSEUDO_KEY, text); });

    ShowCounts();

    OnPress(SettingsButton, [this] { SettingsClicked(); });
    OnPress(PlayButton, [this] { PlayClicked(); });
    OnPress(ReloadItem, [this] { UpgradeItem(1); });
    OnPress(ResistanceItem, [this] { UpgradeItem(2); });
    OnPress(BallWeightItem, [this] { UpgradeItem(3); });

    // The markers have to be found before ManageDisplayUpgrade below, which switches them on and
    // off through these pointers.
    UpgradeReloadItem = &ReloadItem->RequireChild("Upgrade");
    UpgradeResistaneTower = &ResistanceItem->RequireChild("Upgrade");
    UpgradeBallWeight = &BallWeightItem->RequireChild("Upgrade");

    ManageDisplayUpgrade();
}

// Told from the reloaded menu's first frame, so that whatever the host shows comes over
// the menu, not over the end screen that is going.
void MainMenuManager::Start() {
    if (leftBattle == LeftBattle::None) return;
    const bool won = leftBattle == LeftBattle::Won;
    leftBattle = LeftBattle::None;
    engine::HostMoments::ReturnedToMenu(won);
}

void MainMenuManager::ShowCounts() { ShowStoredCounts(*CoinCount, *TrophyCount); }

void MainMenuManager::GoToMainMenu() {
    leftBattle = DataState::IsWinMenu() ? LeftBattle::Won : LeftBattle::Lost;
    DataState::GameState = GameState::MAIN_MENU;
    engine::SceneManager::RequestLoad(engine::SceneManager::ActiveName());
}

void MainMenuManager::PlayClicked() { FindingOpponentManager::Instance->GoToFindingOpponent(); }

void MainMenuManager::SettingsClicked() { SettingsMenu::Instance->ToggleMenu(); }

// Maps the item number wired in Create to an upgrade type. A number outside 1 to 3 buys nothing,
// but the display is still refreshed; the type's initial value is then unused.
void MainMenuManager::UpgradeItem(int index) {
    bool known = true;
    UpgradeItemType type = UpgradeItemType::RELOAD_TIME;
    switch (index) {
    case 1: type = UpgradeItemType::RELOAD_TIME; break;
    case 2: type = UpgradeItemType::RESISTANCE_TOWER; break;
    case 3: type = UpgradeItemType::BALL_WEIGHT; break;
    default: known = false; break;
    }
    if (known) UpgradeItemHelper::Upgrade(type);
    // Redrawn after each press, because one purchase can change the coins left and so which of the
    // other items can still be bought.
    ManageDisplayUpgrade();
    ResfreshDataPlayer();
}

// Keeps nothing from earlier calls: levels, prices and coins are fetched again each time, so it
// can be called whenever the stored values may have changed.
void MainMenuManager::ManageDisplayUpgrade() {
    const int reloadLevel = StoredValues::UpgradeLevel(Constants::PLAYER_UPGRADE_ITEM_1_KEY);
    const int resistanceLevel = StoredValues::UpgradeLevel(Constants::PLAYER_UPGRADE_ITEM_2_KEY);
    const int weightLevel = StoredValues::UpgradeLevel(Constants::PLAYER_UPGRADE_ITEM_3_KEY);

    const float reloadPrice = UpgradeItemHelper::GetPrice(UpgradeItemType::RELOAD_TIME, reloadLevel);
    const float resistancePrice = UpgradeItemHelper::GetPrice(UpgradeItemType::RESISTANCE_TOWER, resistanceLevel);
    const float weightPrice = UpgradeItemHelper::GetPrice(UpgradeItemType::BALL_WEIGHT, weightLevel);

    const int coins = StoredValues::Coins();
    // The marker depends on both level and coins, so it can be hidden while the item's price is
    // still shown.
    UpgradeReloadItem->SetActive(UpgradeItemHelper::CanUpgrade(UpgradeItemType::RELOAD_TIME, reloadLevel, coins));
    UpgradeResistaneTower->SetActive(
        UpgradeItemHelper::CanUpgrade(UpgradeItemType::RESISTANCE_TOWER, resistanceLevel, coins));
    UpgradeBallWeight->SetActive(UpgradeItemHelper::CanUpgrade(UpgradeItemType::BALL_WEIGHT, weightLevel, coins));

    ManageLevelMaxItemUpgrade(ReloadItem, reloadLevel, reloadPrice);
    ManageLevelMaxItemUpgrade(ResistanceItem, resistanceLevel, resistancePrice);
    ManageLevelMaxItemUpgrade(BallWeightItem, weightLevel, weightPrice);
}

void MainMenuManager::ManageLevelMaxItemUpgrade(engine::SceneObject* item, int level, float price) {
    engine::Text* levelText = &item->RequireChild("LevelText").RequireComponent<engine::Text>("Text");
    engine::SceneObject* priceObject = &item->RequireChild("Price");
    engine::SceneObject* coin = &item->RequireChild("Coin");
    // With no price left the level text takes the pill, raised into the middle of the
    // card's lower part: the card ends as full as the others, and no pill stays empty.
    const bool top = level == MaxLevel;
    const auto moveTo = [](engine::SceneObject& object, float row) {
        object.RequireComponent<engine::RectTransform>("RectTransform").SetAnchoredPosition({0.0f, row});
    };
    moveTo(levelText->Object(), top ? UpgradeCardRows::TopLevel : UpgradeCardRows::Level);
    if (engine::SceneObject* pill = item->Find("PriceBar")) moveTo(*pill, top ? UpgradeCardRows::TopLevel : UpgradeCardRows::Price);
    levelText->Color = top ? MenuColors::Yellow : MenuColors::White;
    if (top) {
        levelText->text = "LVL MAX";
        priceObject->SetActive(false);
        coin->SetActive(false);
        return;
    }
    levelText->text = "LVL " + std::to_string(level);
    priceObject->SetActive(true);
    coin->SetActive(true);
    priceObject->RequireComponent<engine::Text>("Text").text = FormatPrice(price);
}

void MainMenuManager::ResfreshDataPlayer() {
    ShowCounts();
    // The leading :: picks the class, since the member of the same name hides it here.
    RankContent->GetComponent<::RankContent>()->LoadDataRankPanel();
    // Replaces the characteristics of both sides, so they are recomputed on each upgrade press and
    // not only when a battle starts.
    DataState::Player = UpgradeItemHelper::GetCharacteristics();
    DataState::BotPlayer = UpgradeItemHelper::GetBotCharacteristics();
}
