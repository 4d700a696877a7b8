// TowerControllerTest: weight into floors against the resistance, the placement of top
// and middle, a ball counted once, the effects of a lost floor on each side, and the
// end of the battle (crushed once, reported three seconds later).
#include "BattleFixture.h"

#include "engine/physics/RigidBody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Animator.h"
#include "engine/render/ParticleEffect.h"
#include "engine/render/WorldText.h"
#include "engine/ui/Text.h"
#include "game/battle/BallController.h"
#include "game/services/storage/PreferenceService.h"

namespace {

class TowerControllerTest : public BattleFixture {
protected:
    void SetUp() override {
        BattleFixture::SetUp();
        Build();
        Frames(1);
        start = playerTower->TowerTopStartPosition;
    }

    // A ball as a shot makes it, parked far from everything.
    engine::SceneObject& MakeBall(float weight, bool special) {
        engine::SceneObject& ball =
            scene->Spawn(*engine::Resources::LoadTemplate("Prefabs/CannonBall"), {0.0f, 40.0f, 30.0f}, engine::QuatIdentity);
        ball.GetComponent<engine::RigidBody>()->UseGravity = false;
        auto& record = ball.AddComponent<BallController>();
        record.Weight = weight;
        record.IsSpecial = special;
        return ball;
    }

    static engine::Collider& ColliderOf(engine::SceneObject& ball) { return *ball.GetComponent<engine::SphereCollider>(); }

    float Drop(const TowerController& tower) const { return tower.TowerTopStartPosition.y - tower.TowerTop->transform.WorldPosition().y; }

    engine::Vec3 start{0.0f};
};

TEST_F(TowerControllerTest, WeightAgainstAResistanceOfEightGivesTheFloors) {
    DataState::Player = std::make_shared<Characteristics>(Characteristics{1.0f, 8.0f, 1.0f});
    struct Row {
        float Weight, Drop, Scale;
    };
    for (const Row& row : {Row{0.99f, 0.0f, 2.0f}, Row{1.0f, 0.25f, 1.75f}, Row{7.99f, 1.75f, 0.25f}, Row{8.0f, 2.0f, 0.0f},
                           Row{-3.0f, 0.0f, 2.0f}}) {
        playerTower->WeightBalls = row.Weight;
        playerTower->CalculateHeightTower(false);
        EXPECT_FLOAT_EQ(Drop(*playerTower), row.Drop) << row.Weight;
        EXPECT_FLOAT_EQ(playerTower->TowerMiddle->transform.LocalScale().y, row.Scale) << row.Weight;
        EXPECT_EQ(playerTower->TowerTop->transform.WorldPosition().x, start.x);
        EXPECT_EQ(playerTower->TowerTop->transform.WorldPosition().z, start.z);
    }
}

TEST_F(TowerControllerTest, AGateTakingWeightOffPlacesTheTowerAsABallWouldHave) {
    SetFloors(*playerTower, 3); // 5 floors down
    playerTower->WeightBalls = 17.5f; // 3.5 floors' worth: 3 down
    playerTower->CalculateHeightTower(true);
    EXPECT_FLOAT_EQ(Drop(*playerTower), 0.75f);
    EXPECT_FLOAT_EQ(playerTower->TowerMiddle->transform.LocalScale().y, 1.25f);
    const engine::Vec3 top = playerTower->TowerTop->transform.WorldPosition();
    playerTower->CalculateHeightTower(false);
    EXPECT_EQ(playerTower->TowerTop->transform.WorldPosition(), top);
}

TEST_F(TowerControllerTest, ABallIsCountedOnceAndOnlyWithTheBallTag) {
    engine::SceneObject& ball = MakeBall(2.5f, false);
    playerTower->BallTriggerEnter(ColliderOf(ball));
    playerTower->BallTriggerEnter(ColliderOf(ball));
    botTower->BallTriggerEnter(ColliderOf(ball));
    EXPECT_EQ(playerTower->WeightBalls, 2.5f);
    EXPECT_EQ(botTower->WeightBalls, 0.0f);
    EXPECT_EQ(ball.Tag(), "CannonBallEntered");

    engine::SceneObject& other = MakeBall(2.5f, false);
    other.SetTag("Untagged");
    playerTower->BallTriggerEnter(ColliderOf(other));
    EXPECT_EQ(playerTower->WeightBalls, 2.5f);
    EXPECT_EQ(engine::AudioLog::PlayCount("Sounds/ball-entered"), 1);
}

TEST_F(TowerControllerTest, ABallFallingOntoTheTopIsCountedOnceByThePhysics) {
    engine::SceneObject& ball = MakeBall(2.5f, false);
    ball.GetComponent<engine::RigidBody>()->UseGravity = true;
    ball.transform.SetWorldPosition(start + engine::Vec3(0.0f, 3.0f, 0.0f));
    Frames(180); // it lands, bounces and rests on the cap
    EXPECT_EQ(playerTower->WeightBalls, 2.5f);
}

TEST_F(TowerControllerTest, OnlyALostFloorSmokesAndOnlyTheBotsTowerPraises) {
    auto& floating = *playerTower->FloatingTextScore->GetComponent<engine::WorldText>();
    auto& floatingAnimator = *playerTower->FloatingTextScore->GetComponent<engine::Animator>();
    auto& praise = *botTower->PerfectText;
    auto& praiseAnimator = *praise.Object().GetComponent<engine::Animator>();

    // 2.5 of 5 per floor: no floor falls.
    playerTower->BallTriggerEnter(ColliderOf(MakeBall(2.5f, false)));
    EXPECT_EQ(floating.Text, "+1");
    EXPECT_EQ(floating.Color, (engine::Color32{238, 231, 28, 255})); // the bot's balls' yellow
    EXPECT_EQ(floatingAnimator.TriggerCount("Floating"), 1);
    EXPECT_EQ(playerTower->SmokeTower->PlayCount(), 0);
    EXPECT_EQ(engine::AudioLog::PlayCount("Sounds/explode"), 0);

    // A big ball: the player's tower loses a floor; smoke and explosion, no praise.
    playerTower->BallTriggerEnter(ColliderOf(MakeBall(5.0f, true)));
    EXPECT_EQ(floating.Text, "+2");
    EXPECT_EQ(floating.Color, (engine::Color32{57, 111, 188, 255}));
    EXPECT_EQ(playerTower->SmokeTower->PlayCount(), 1);
    EXPECT_EQ(engine::AudioLog::PlayCount("Sounds/explode"), 1);
    EXPECT_EQ(praiseAnimator.TriggerCount("Play"), 0);
    EXPECT_EQ(engine::AudioLog::PlayCount("Sounds/perfect"), 0);

    // The bot's tower loses a floor: praise too.
    botTower->BallTriggerEnter(ColliderOf(MakeBall(5.0f, false)));
    EXPECT_EQ(botTower->FloatingTextScore->GetComponent<engine::WorldText>()->Color,
              (engine::Color32{231, 45, 45, 255}));
    EXPECT_EQ(botTower->SmokeTower->PlayCount(), 1);
    EXPECT_EQ(praiseAnimator.TriggerCount("Play"), 1);
    EXPECT_EQ(engine::AudioLog::PlayCount("Sounds/perfect"), 1);
    EXPECT_TRUE(praise.text == "PERFECT!" || praise.text == "AMAZING!" || praise.text == "GREAT!") << praise.text;
    EXPECT_EQ(engine::AudioLog::PlayCount("Sounds/ball-entered"), 3);
}

TEST_F(TowerControllerTest, TheFirstCrushEndsTheBattleAndIsReportedThreeSecondsLater) {
    DataState::GameState = GameState::IN_GAME;
    auto* confetti = botTower->ConfettiVictory;
    botTower->BallTriggerEnter(ColliderOf(MakeBall(40.0f, false)));
    EXPECT_EQ(DataState::GameState, GameState::IS_ENDING);
    EXPECT_TRUE(confetti->ActiveSelf());
    EXPECT_EQ(engine::AudioLog::PlayCount("Sounds/victory-applause"), 1);

    // A ball still in flight crushes the other tower: it moves, but ends nothing again.
    playerTower->BallTriggerEnter(ColliderOf(MakeBall(40.0f, false)));
    EXPECT_FLOAT_EQ(Drop(*playerTower), 2.0f);
    EXPECT_FALSE(playerTower->ConfettiVictory->ActiveSelf());
    EXPECT_EQ(engine::AudioLog::PlayCount("Sounds/victory-applause"), 1);

    // The score is the trophy count read when the report goes, three seconds on.
    Quorvale::Storage::PreferenceService::Set<int>("PlayerTrophy", 42);
    Frames(179);
    EXPECT_TRUE(engine::Analytics::Reports().empty());
    Frames(1);
    ASSERT_EQ(engine::Analytics::Reports().size(), 1u);
    const auto& report = engine::Analytics::Reports()[0];
    EXPECT_EQ(report["event"], "game_finished");
    EXPECT_EQ(report["result"], "won");
    EXPECT_EQ(report["score"], 42);

    // A crushed tower hit again only counts the ball.
    botTower->BallTriggerEnter(ColliderOf(MakeBall(2.5f, false)));
    EXPECT_EQ(botTower->SmokeTower->PlayCount(), 1);
    EXPECT_EQ(engine::AudioLog::PlayCount("Sounds/explode"), 2);
}

} // namespace
