// BattleGeometryTest: the battle field's numbers against the real physics and the
// bot's own aiming (its two timed turns, never a barrel set by hand): every correct shot
// lands in the player's top for every floor pair, reached through long sequences of
// shots; failed rolls mostly miss (measured per floor difference); no ball ever counts
// against its own side; each preview reaches the opponent's tower; and the player's
// cannon at its starting aim falls short, into the water in front of the bot's tower.
#include "BattleFixture.h"

#include "engine/physics/RigidBody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/ui/Image.h"
#include "game/battle/BallController.h"

#include <iostream>
#include <map>
#include <sstream>

namespace {

struct ShotResult {
    bool Fired = false;
    bool Hit = false;
    bool Big = false;
};

class BattleGeometryTest : public BattleFixture {
protected:
    void SetUp() override {
        BattleFixture::SetUp();
        // A reload of 0 still takes two frames; it keeps these long sequences short.
        DataState::BotPlayer = std::make_shared<Characteristics>(Characteristics{2.5f, 40.0f, 0.0f});
        Build();
        Frames(1);
    }

    void ShortPreviews() {
        // The previews' walks do not change the aim; keep them short where they do not matter.
        for (CannonController* c : {player, bot}) c->Object().GetComponent<DrawProjection>()->numPoints = 3;
    }

    // Gates are spawned as roots; the scene's roots are walked rather than its whole tree,
    // which grows with every sound played.
    void ClearGates() {
        for (const auto& root : scene->Roots())
            if ((root->Tag() == "BoostBot" || root->Tag() == "BoostPlayer") && !root->IsRemoved()) scene->Remove(*root);
    }

    engine::SceneObject* NewestBall() const {
        const auto& roots = scene->Roots();
        for (auto it = roots.rbegin(); it != roots.rend(); ++it)
            if ((*it)->Tag() == "CannonBall") return it->get();
        return nullptr;
    }

    // Lets the bot aim and fire once at the current floors (each shot writes one debug
    // line, then fires), then follows that ball, with the bot paused, until it is counted
    // or falls away. Gates are taken away so that every ball is the bot's own; the bot
    // spawns them only while it plays.
    ShotResult BotShot() {
        ShotResult result;
        const size_t lines = engine::Log::Count();
        DataState::GameState = GameState::IN_GAME;
        for (int i = 0; i < 240 && engine::Log::Count() == lines; ++i) {
            ClearGates();
            Frames(1);
        }
        DataState::GameState = GameState::IS_STARTING;
        ClearGates();
        engine::SceneObject* ball = NewestBall();
        if (engine::Log::Count() == lines || !ball) return result;
        result.Fired = true;
        result.Big = ball->GetComponent<BallController>()->IsSpecial;
        const engine::ObjectHandle handle = ball->Handle();
        const float weightBefore = playerTower->WeightBalls;
        const float ownBefore = botTower->WeightBalls;
        for (int i = 0; i < 300; ++i) {
            Frames(1);
            EXPECT_EQ(botTower->WeightBalls, ownBefore) << "a bot ball counted in the bot's own tower";
            if (playerTower->WeightBalls != weightBefore) {
                result.Hit = true;
                break;
            }
            engine::SceneObject* b = handle.Get();
            if (!b || b->transform.WorldPosition().y < BattleLayout{}.WaterLevel + 1.0f) break;
        }
        return result;
    }

    // Every (bot, player) floor pair from 8 down to 1 in a snake, so that each shot's
    // turns start from the aim of the shot before; then the same with the roles swapped,
    // then a random walk.
    static std::vector<std::pair<int, int>> Sequence() {
        std::vector<std::pair<int, int>> pairs;
        for (bool botOuter : {true, false})
            for (int outer = 8; outer >= 1; --outer)
                for (int k = 0; k < 8; ++k) {
                    const int inner = (outer % 2 == 0) ? 8 - k : 1 + k;
                    pairs.push_back(botOuter ? std::make_pair(outer, inner) : std::make_pair(inner, outer));
                }
        int b = 8, p = 8;
        for (int i = 0; i < 40; ++i) {
            b = std::clamp(b + engine::Random::Range(-3, 4), 1, 8);
            p = std::clamp(p + engine::Random::Range(-3, 4), 1, 8);
            pairs.push_back({b, p});
        }
        return pairs;
    }

    // Hits and shots per floor difference (bot floors minus player floors).
    std::map<int, std::pair<int, int>> FireSequence() {
        std::map<int, std::pair<int, int>> perDifference;
        for (auto [b, p] : Sequence()) {
            SetFloors(*botTower, b);
            SetFloors(*playerTower, p);
            const ShotResult shot = BotShot();
            EXPECT_TRUE(shot.Fired);
            auto& [hits, shots] = perDifference[b - p];
            hits += shot.Hit ? 1 : 0;
            shots += 1;
        }
        return perDifference;
    }
};

TEST_F(BattleGeometryTest, EveryCorrectShotOfTheBotLandsInThePlayersTop) {
    ShortPreviews();
    bot->Power = 99;
    for (const auto& [difference, counts] : FireSequence())
        EXPECT_EQ(counts.first, counts.second) << "correct shots missed at floor difference " << difference;
    // The sequence fired big balls too (every sixth shot), and the bot's tower never moved.
    EXPECT_GT(bot->CountShotBot, 100);
}

TEST_F(BattleGeometryTest, FailedRollsMostlyMiss) {
    ShortPreviews();
    bot->Power = -1; // every roll fails: each shot carries an error of 3 to 6 degrees
    int hits = 0, shots = 0;
    std::ostringstream table;
    for (const auto& [difference, counts] : FireSequence()) {
        hits += counts.first;
        shots += counts.second;
        table << " " << difference << ":" << counts.first << "/" << counts.second;
    }
    std::cout << "failed rolls that still hit, per floor difference:" << table.str() << "\n";
    RecordProperty("FailedRollHits", table.str());
    EXPECT_LT(static_cast<float>(hits) / static_cast<float>(shots), 0.2f) << table.str();
}

TEST_F(BattleGeometryTest, NoPlayerBallCountsInItsOwnTowerWhateverTheAim) {
    ShortPreviews();
    const float bigRadius = 2.0f * BattleLayout{}.BallScale * 0.5f;
    const uint32_t ownLayer = 1u << BattleLayout::PlayerTowerLayer;
    for (int floors : {8, 4, 1}) {
        SetFloors(*playerTower, floors);
        for (float barrel = 45.0f; barrel <= 85.0f; barrel += 10.0f) {
            for (float yaw : {0.0f, 8.8f, 20.0f}) {
                player->GetTransform().SetLocalEulerAngles({0.0f, yaw, 0.0f});
                player->Cannon->transform.SetLocalEulerAngles({0.0f, 0.0f, barrel});
                // A big ball is the widest start.
                player->FillImage->SetFillAmount(1.0f);
                EXPECT_FALSE(engine::Physics::CheckSphere(player->ShotPoint->transform.WorldPosition(), bigRadius, ownLayer))
                    << "a big ball would start touching its own tower, barrel " << barrel;
                player->ShootBall();
                Frames(150);
                EXPECT_EQ(playerTower->WeightBalls, static_cast<float>(8 - floors) * 5.0f + 2.5f)
                    << "floors " << floors << " barrel " << barrel << " yaw " << yaw;
            }
        }
    }
}

TEST_F(BattleGeometryTest, EachPreviewReachesTheOpponentsTowerAtEveryFloorCount) {
    // The rule's angles on both sides, mirrored for the player.
    bot->GetTransform().SetLocalEulerAngles({0.0f, 8.8f, 0.0f});
    for (int b = 8; b >= 1; --b) {
        for (int p = 8; p >= 1; --p) {
            SetFloors(*botTower, b);
            SetFloors(*playerTower, p);
            bot->Cannon->transform.SetLocalEulerAngles({0.0f, 0.0f, 65.0f + 2.0f * static_cast<float>(b - p)});
            player->Cannon->transform.SetLocalEulerAngles({0.0f, 0.0f, 65.0f + 2.0f * static_cast<float>(p - b)});
            Frames(1);
            for (CannonController* cannon : {player, bot}) {
                const auto& line = *cannon->LineRenderer;
                const int opponent = cannon->IsBot ? BattleLayout::PlayerTowerLayer : BattleLayout::BotTowerLayer;
                ASSERT_GT(line.DrawnPointCount(), 5) << "floors " << b << "/" << p;
                ASSERT_LT(line.PositionCount, 501) << "the walk met nothing, floors " << b << "/" << p;
                const engine::Vec3 last = line.Positions[static_cast<size_t>(line.DrawnPointCount() - 1)];
                EXPECT_TRUE(engine::Physics::CheckSphere(last, 2.0f, 1u << opponent))
                    << (cannon->IsBot ? "bot" : "player") << " preview stops short of the tower, floors " << b << "/" << p;
            }
        }
    }
}

TEST_F(BattleGeometryTest, BothLanesCrossTheGatesPlaneWhereBothSidesGatesSlide) {
    bot->GetTransform().SetLocalEulerAngles({0.0f, 8.8f, 0.0f}); // after its first turn
    // The player's cannon at the aim that lands at equal floors (it starts short of it).
    player->Cannon->transform.SetLocalEulerAngles({0.0f, 0.0f, BattleLayout{}.StartBarrel});
    for (CannonController* cannon : {player, bot}) {
        const engine::Vec3 p0 = cannon->ShotPoint->transform.WorldPosition();
        const engine::Vec3 v = cannon->ShotPoint->transform.Up() * cannon->BlastPower;
        const float t = (-1.5f - p0.x) / v.x;
        ASSERT_GT(t, 0.0f);
        const float y = p0.y + t * v.y + t * (t * (-9.81f * 0.5f));
        const float z = p0.z + v.z * t;
        // The bot's gates slide over z -1.5 to 0, the player's over -3 to -1; both over y 3 to 5.5.
        EXPECT_GT(z, -1.5f) << (cannon->IsBot ? "bot" : "player");
        EXPECT_LT(z, -1.0f) << (cannon->IsBot ? "bot" : "player");
        EXPECT_GT(y, 3.3f) << (cannon->IsBot ? "bot" : "player");
        EXPECT_LT(y, 5.2f) << (cannon->IsBot ? "bot" : "player");
    }
}

TEST_F(BattleGeometryTest, BothTowersStayLargeOnPortraitScreensAsTheySink) {
    for (float height : {1920.0f, 2340.0f}) {
        engine::Screen::SetSize(1080.0f, height);
        const engine::Camera& camera = *engine::Camera::Main();
        for (TowerController* tower : {playerTower, botTower}) {
            for (float drop : {0.0f, 1.75f}) {
                const engine::Vec3 top = tower->TowerTopStartPosition - engine::Vec3(0.0f, drop, 0.0f);
                const engine::Vec3 cap = camera.WorldToScreenPoint(top + engine::Vec3(0.0f, 0.3f, 0.0f));
                const engine::Vec3 muzzle = camera.WorldToScreenPoint(top + engine::Vec3(0.0f, 1.1f, 0.0f));
                const engine::Vec3 foot = camera.WorldToScreenPoint(tower->Object().transform.WorldPosition());
                for (const engine::Vec3& p : {cap, muzzle}) {
                    EXPECT_GT(p.z, 0.0f);
                    EXPECT_GT(p.x, 0.1f * 1080.0f) << height << (tower->IsBot ? " bot" : " player");
                    EXPECT_LT(p.x, 0.9f * 1080.0f) << height << (tower->IsBot ? " bot" : " player");
                    EXPECT_GT(p.y, 0.05f * height) << height << (tower->IsBot ? " bot" : " player") << " drop " << drop;
                    EXPECT_LT(p.y, 0.9f * height) << height << (tower->IsBot ? " bot" : " player");
                }
                // The far tower too stands a good share of the screen tall when whole.
                if (drop == 0.0f) {
                    EXPECT_GT(cap.y - foot.y, 0.1f * height) << (tower->IsBot ? "bot" : "player");
                }
            }
        }
    }
    engine::Screen::SetSize(1080.0f, 1920.0f);
}

TEST_F(BattleGeometryTest, ThePlayersStartingAimFallsShortIntoTheWaterInView) {
    // A tap with no drag fires at the starting aim: the ball must not count, and it ends
    // in the water between the towers, nearer the bot's tower, on screen.
    DataState::GameState = GameState::IN_GAME;
    bot->Enabled = false;
    engine::Input::QueueTouchDown(0, {540.0f, 800.0f});
    Frames(1);
    engine::Input::QueueTouchUp(0, {540.0f, 800.0f});
    Frames(1);
    ASSERT_EQ(player->CountShotPlayer, 1);
    engine::SceneObject* ball = NewestBall();
    ASSERT_NE(ball, nullptr);
    const engine::ObjectHandle handle = ball->Handle();
    const float water = BattleLayout{}.WaterLevel;
    engine::Vec3 landed{0.0f};
    for (int i = 0; i < 240 && handle.Get(); ++i) {
        Frames(1);
        if (!handle.Get()) break;
        landed = handle.Get()->transform.WorldPosition();
        if (landed.y < water + 0.3f) break;
    }
    EXPECT_EQ(botTower->WeightBalls, 0.0f);
    EXPECT_LT(landed.y, water + 0.3f) << "the ball never reached the water";
    const engine::Vec3 botBase = botTower->Object().transform.WorldPosition();
    const engine::Vec3 playerBase = playerTower->Object().transform.WorldPosition();
    EXPECT_GT(landed.x, botBase.x + 1.0f) << "it reached the bot's islet";
    EXPECT_LT(landed.x, 0.5f * (botBase.x + playerBase.x)) << "it fell nearer the player's tower";
    const engine::Vec3 screen = engine::Camera::Main()->WorldToScreenPoint(landed);
    EXPECT_GT(screen.z, 0.0f);
    EXPECT_GT(screen.x, 0.1f * 1080.0f);
    EXPECT_LT(screen.x, 0.9f * 1080.0f);
    EXPECT_GT(screen.y, 0.1f * 1920.0f);
    EXPECT_LT(screen.y, 0.9f * 1920.0f);
}

} // namespace
