// BattleLabelLayoutTest: no label of the battle is ever crossed. Through autoplayed
// battles at 9:16, 9:19.5 and a landscape desktop window (which shows the 9:16 canvas
// between bars), at every frame in which a label shows (the floating scores, the praise,
// the gates' labels, the countdown), the screen rectangle of its drawn glyphs overlaps
// no bar (the reload and fever bars of both sides), no card of the HUD, not the crush
// banner and no other label; the countdown covers neither cannon, and the praise shows
// at the opponent's tower; and no gate, anywhere on its slide, passes under a card of
// the HUD.
//
// The glyphs are measured with the game's own font through stb_truetype, placed as the
// renderer places them: world labels centred on their projected point with a capital
// letter Size world units tall (risen by the "Floating" clip), screen labels centred in
// their rectangle at FontSize pixels (grown by the "Play" pop to its largest, 1.2).
#define STB_TRUETYPE_IMPLEMENTATION
#define STBTT_STATIC
#include <stb/stb_truetype.h>

#include "../SceneTestFixture.h"

#include "app/common/AutoPlayer.h"
#include "app/common/GameSetup.h"
#include "engine/math/Euler.h"
#include "engine/assets/Resources.h"
#include "engine/render/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/WorldText.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiLayout.h"
#include "game/battle/BoostsController.h"
#include "game/battle/TowerController.h"
#include "game/scene/MainScene.h"
#include "game/state/DataState.h"
#include "game/state/StoredValues.h"

#include <cmath>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

class GlyphMeasure {
public:
    GlyphMeasure() {
        std::ifstream in(SINKSHOT_SOURCE_DIR "/assets/Fonts/display.ttf", std::ios::binary);
        std::ostringstream data;
        data << in.rdbuf();
        bytes = data.str();
        ok = !bytes.empty() &&
             stbtt_InitFont(&font, reinterpret_cast<const unsigned char*>(bytes.data()), 0) != 0;
        if (!ok) return;
        stbtt_GetFontVMetrics(&font, &ascent, &descent, &lineGap);
        int x0, y0, x1, y1;
        capHeight = stbtt_GetCodepointBox(&font, 'H', &x0, &y0, &x1, &y1) ? y1 : ascent * 7 / 10;
    }
    bool Ok() const { return ok; }

    // The glyphs' box of one line centred on `centre`, in units where the line (ascent
    // to descent) is `lineHeight` high: x from the centre, y from the line's middle.
    engine::Rect Box(const std::string& text, engine::Vec2 centre, float unitsPerFontUnit) const {
        float pen = 0.0f, minX = 1e9f, maxX = -1e9f, minY = 1e9f, maxY = -1e9f;
        for (size_t i = 0; i < text.size(); ++i) {
            const int c = static_cast<unsigned char>(text[i]);
            int advance = 0, bearing = 0, x0 = 0, y0 = 0, x1 = 0, y1 = 0;
            stbtt_GetCodepointHMetrics(&font, c, &advance, &bearing);
            if (stbtt_GetCodepointBox(&font, c, &x0, &y0, &x1, &y1)) {
                minX = std::min(minX, pen + static_cast<float>(x0));
                maxX = std::max(maxX, pen + static_cast<float>(x1));
                minY = std::min(minY, static_cast<float>(y0));
                maxY = std::max(maxY, static_cast<float>(y1));
            }
            pen += static_cast<float>(advance);
            if (i + 1 < text.size())
                pen += static_cast<float>(stbtt_GetCodepointKernAdvance(&font, c, static_cast<unsigned char>(text[i + 1])));
        }
        if (minX > maxX) return {centre, centre};
        // Centred on the advance; the baseline sits ascent below the block's top, and the
        // block (ascent to descent) is centred on the point.
        const float baseline = 0.5f * static_cast<float>(ascent - descent) - static_cast<float>(ascent);
        const float s = unitsPerFontUnit;
        return {{centre.x + (minX - 0.5f * pen) * s, centre.y + (baseline + minY) * s},
                {centre.x + (maxX - 0.5f * pen) * s, centre.y + (baseline + maxY) * s}};
    }
    // Screen pixels per font unit: for a label FontSize pixels high (ascent to descent),
    // and for a capital letter `capPixels` high.
    float ForPixelHeight(float pixels) const { return pixels / static_cast<float>(ascent - descent); }
    float ForCapHeight(float capPixels) const { return capPixels / static_cast<float>(capHeight); }

private:
    std::string bytes;
    stbtt_fontinfo font{};
    int ascent = 0, descent = 0, lineGap = 0, capHeight = 1;
    bool ok = false;
};

struct Shown {
    std::string Name;
    engine::Rect Box;
};

bool Overlap(const engine::Rect& a, const engine::Rect& b) {
    return a.Min.x < b.Max.x && b.Min.x < a.Max.x && a.Min.y < b.Max.y && b.Min.y < a.Max.y;
}

engine::Rect Grow(engine::Rect r, float by) {
    r.Min -= engine::Vec2(by);
    r.Max += engine::Vec2(by);
    return r;
}

std::string PathOf(const engine::SceneObject& object) {
    std::string path = object.Name;
    for (const engine::SceneObject* p = object.Parent(); p; p = p->Parent()) path = p->Name + "/" + path;
    return path;
}

// The screen rectangle that covers the meshes of an object's children (a gate's pane and
// frame, a cannon's carriage, wheels and barrel).
engine::Rect MeshesBox(const engine::SceneObject& gate) {
    const engine::Camera& camera = *engine::Camera::Main();
    engine::Rect box{engine::Vec2(1e9f), engine::Vec2(-1e9f)};
    for (const auto& part : gate.Children()) {
        if (!part->GetComponent<engine::MeshRenderer>()) continue;
        const engine::Mat4 world = part->transform.WorldMatrix();
        for (int corner = 0; corner < 8; ++corner) {
            const engine::Vec3 local((corner & 1) ? 0.5f : -0.5f, (corner & 2) ? 0.5f : -0.5f, (corner & 4) ? 0.5f : -0.5f);
            const engine::Vec3 p = camera.WorldToScreenPoint(engine::Vec3(world * engine::Vec4(local, 1.0f)));
            box.Min = glm::min(box.Min, engine::Vec2(p.x, p.y));
            box.Max = glm::max(box.Max, engine::Vec2(p.x, p.y));
        }
    }
    return box;
}

struct Window {
    float Width, Height;
};

class BattleLabelLayoutTest : public SceneTestFixture, public ::testing::WithParamInterface<Window> {
protected:
    void SetUp() override {
        SceneTestFixture::SetUp();
        UseMainScene();
    }

    // The outline (up to 4 px at the bake) goes round the glyphs.
    static constexpr float Outline = 4.0f;

    void CollectLabels(engine::SceneObject& object, const GlyphMeasure& measure, std::vector<Shown>& labels) {
        if (!object.ActiveSelf() || object.IsRemoved()) return;
        const auto* animator = object.GetComponent<engine::Animator>();
        float rise = 0.0f, pop = 1.0f;
        if (animator) {
            const double t = animator->ClipTime();
            if (animator->CurrentClip().empty() || t < 0.0) return;
            if (animator->CurrentClip() == "Floating") {
                if (t >= 1.0) return;
                const float u = static_cast<float>(t);
                rise = 1.0f - (1.0f - u) * (1.0f - u);
            } else if (animator->CurrentClip() == "Play") {
                if (t >= 1.2) return;
                pop = 1.2f;
            }
        }
        if (const auto* text = object.GetComponent<engine::WorldText>(); text && text->Enabled && !text->Text.empty()) {
            const engine::Camera& camera = *engine::Camera::Main();
            const engine::Vec3 at = object.transform.WorldPosition() + engine::Vec3(0.0f, rise, 0.0f);
            const engine::Vec3 p = camera.WorldToScreenPoint(at);
            if (p.z > 0.0f) {
                const float tanHalf = std::tan(glm::radians(camera.FieldOfView) * 0.5f);
                const float capPixels = text->Size * std::abs(object.transform.LossyScale().y) / (2.0f * p.z * tanHalf) *
                                        engine::Screen::Height();
                labels.push_back({PathOf(object) + " \"" + text->Text + "\"",
                                  Grow(measure.Box(text->Text, {p.x, p.y}, measure.ForCapHeight(capPixels)), Outline)});
            }
        }
        if (const auto* text = object.GetComponent<engine::Text>(); text && text->Enabled && !text->text.empty())
            if (const auto* rect = object.GetComponent<engine::RectTransform>()) {
                const engine::Vec2 centre = rect->WorldRect().Center();
                labels.push_back({PathOf(object) + " \"" + text->text + "\"",
                                  Grow(measure.Box(text->text, centre, measure.ForPixelHeight(text->FontSize * pop)), Outline)});
            }
        for (const auto& child : object.Children()) CollectLabels(*child, measure, labels);
    }

    // Fights `frames` frames of an autoplayed battle at this screen and reports every
    // frame in which a label crosses a bar or another label.
    // The window's aspect sets the canvas as every platform sets it.
    std::vector<std::string> Crossings(float width, float height, int frames) {
        engine::Screen::SetAspect(height / width);
        engine::SceneManager::LoadNow(MainScene::Name);
        sinkshot::StartBattleDirectly();
        sinkshot::AutoPlayer autoPlayer;
        const GlyphMeasure measure;
        EXPECT_TRUE(measure.Ok()) << "the game's font did not load";
        std::vector<std::string> problems;
        for (int frame = 0; frame < frames && problems.size() < 10; ++frame) {
            autoPlayer.BeforeFrame();
            engine::Engine::Frame(Dt);
            engine::Scene& scene = *engine::SceneManager::Active();
            engine::UiLayout::Apply(scene);
            engine::SceneObject* battle = scene.FindRoot("InGameMenu");
            if (!battle || !battle->ActiveSelf()) continue;

            std::vector<Shown> bars;
            for (const char* side : {"PlayerBars", "BotBars"})
                if (engine::SceneObject* group = battle->Find(side))
                    for (const char* bar : {"ReloadBar", "FeverBar"})
                        if (engine::SceneObject* b = group->Find(bar))
                            bars.push_back({std::string(side) + "/" + bar, b->GetComponent<engine::RectTransform>()->WorldRect()});

            std::vector<Shown> cards;
            if (engine::SceneObject* hud = battle->Find("Hud"))
                for (const char* name : {"PlayerCard", "BotCard", "LowGlow", "CrushBanner"})
                    if (engine::SceneObject* card = hud->Find(name); card && card->ActiveSelf())
                        if (const auto* image = card->GetComponent<engine::Image>(); image && image->Enabled)
                            cards.push_back({std::string("Hud/") + name, card->GetComponent<engine::RectTransform>()->WorldRect()});

            std::vector<Shown> labels, gates;
            for (const char* root : {"TowerPlayer", "TowerBot"})
                if (engine::SceneObject* tower = scene.FindRoot(root))
                    if (engine::SceneObject* score = tower->Find("FloatingTextScore")) CollectLabels(*score, measure, labels);
            for (const auto& root : scene.Roots())
                if ((root->Tag() == "BoostPlayer" || root->Tag() == "BoostBot") && root->ActiveSelf() && !root->IsRemoved()) {
                    const engine::Vec3 at = root->transform.WorldPosition();
                    std::ostringstream name;
                    name << root->Tag() << " at (" << at.x << ", " << at.y << ", " << at.z << ")";
                    gates.push_back({name.str(), MeshesBox(*root)});
                    if (engine::SceneObject* text = root->Find("Text")) CollectLabels(*text, measure, labels);
                }
            for (const char* name : {"PerfectText", "CounterStart"})
                if (engine::SceneObject* label = battle->Find(name)) CollectLabels(*label, measure, labels);
            // The countdown's digits stay off both cannons; the praise is the opponent's
            // tower's, and shows nearer it than the player's own.
            std::vector<Shown> cannons;
            engine::Vec2 towers[2];
            for (int side = 0; side < 2; ++side) {
                const auto& tower = *scene.FindRoot(side ? "TowerBot" : "TowerPlayer")->GetComponent<TowerController>();
                if (const engine::SceneObject* cannon = tower.TowerTop->FindPath(side ? "CannonMount/CannonBot" : "CannonPlayer"))
                    cannons.push_back({side ? "the bot's cannon" : "the player's cannon", MeshesBox(*cannon)});
                const engine::Vec3 p = engine::Camera::Main()->WorldToScreenPoint(tower.TowerTop->transform.WorldPosition());
                towers[side] = {p.x, p.y};
            }

            std::ostringstream where;
            where << width << "x" << height << " frame " << frame << ": ";
            for (const Shown& gate : gates)
                for (const Shown& card : cards)
                    if (Overlap(gate.Box, card.Box)) problems.push_back(where.str() + "a gate " + gate.Name + " passes under " + card.Name);
            for (size_t i = 0; i < labels.size(); ++i) {
                if (labels[i].Name.rfind("InGameMenu/CounterStart", 0) == 0)
                    for (const Shown& cannon : cannons)
                        if (Overlap(labels[i].Box, cannon.Box)) problems.push_back(where.str() + labels[i].Name + " covers " + cannon.Name);
                if (labels[i].Name.rfind("InGameMenu/PerfectText", 0) == 0) {
                    const engine::Vec2 at = labels[i].Box.Center();
                    if (glm::distance(at, towers[1]) >= glm::distance(at, towers[0]))
                        problems.push_back(where.str() + labels[i].Name + " shows nearer the player's tower than the opponent's");
                }
                for (const Shown& card : cards)
                    if (Overlap(labels[i].Box, card.Box)) problems.push_back(where.str() + labels[i].Name + " lies under " + card.Name);
                for (const Shown& bar : bars)
                    if (Overlap(labels[i].Box, bar.Box)) problems.push_back(where.str() + labels[i].Name + " crosses " + bar.Name);
                for (size_t j = i + 1; j < labels.size(); ++j)
                    if (Overlap(labels[i].Box, labels[j].Box))
                        problems.push_back(where.str() + labels[i].Name + " crosses " + labels[j].Name);
            }
        }
        return problems;
    }
};

TEST_P(BattleLabelLayoutTest, NoLabelLiesUnderABarOrAnotherLabel) {
    engine::Random::Seed(3);
    for (const std::string& p : Crossings(GetParam().Width, GetParam().Height, 60 * 50)) ADD_FAILURE() << p;
}

// The field fits the view: a gate anywhere on its slide, either side's, stays clear of
// the HUD's cards (the slide's corners, a frame's travel past the top bound: y from 3 to
// 5.5, z from -3 to -0.9 for the player's gates and from -1.5 to 0.9 for the bot's, as
// they spawn and turn), and the player's cannon stays on the screen with one floor left.
TEST_P(BattleLabelLayoutTest, TheGatesWholeSlideStaysClearOfTheHudAndTheCannonInView) {
    engine::Screen::SetAspect(GetParam().Height / GetParam().Width);
    engine::SceneManager::LoadNow(MainScene::Name);
    sinkshot::StartBattleDirectly();
    Frames(60 * 5);
    engine::Scene& scene = *engine::SceneManager::Active();
    engine::UiLayout::Apply(scene);
    engine::SceneObject* hud = scene.FindRoot("InGameMenu")->Find("Hud");
    ASSERT_TRUE(hud);

    engine::SceneObject* gate = engine::Resources::LoadTemplate("Prefabs/Boost");
    const float overshoot = 1.6f / 30.0f; // the fastest gate's travel in a long frame
    struct Slide {
        const char* Side;
        float ZLow, ZHigh;
    };
    for (const Slide& slide : {Slide{"player", -3.0f - overshoot, -0.9f}, Slide{"bot", -1.5f - overshoot, 0.9f}})
        for (float y : {3.0f, 5.5f + overshoot})
            for (float z : {slide.ZLow, slide.ZHigh}) {
                engine::SceneObject& copy = scene.Spawn(*gate, {-1.5f, y, z}, engine::Euler::ToQuat({180.0f, 90.0f, -90.0f}));
                const engine::Rect box = MeshesBox(copy);
                for (const char* card : {"PlayerCard", "BotCard", "LowGlow"})
                    EXPECT_FALSE(Overlap(box, hud->Find(card)->GetComponent<engine::RectTransform>()->WorldRect()))
                        << "the " << slide.Side << "'s gate at y " << y << ", z " << z << " reaches up to " << box.Max.y
                        << " under " << card;
                scene.Remove(copy);
            }

    auto& tower = *scene.FindRoot("TowerPlayer")->GetComponent<TowerController>();
    tower.WeightBalls = DataState::Player->ResistanceTower * 7.0f / 8.0f + 0.01f;
    tower.CalculateHeightTower(false);
    engine::SceneObject* cannon = tower.TowerTop->Find("CannonPlayer");
    ASSERT_TRUE(cannon);
    EXPECT_GT(MeshesBox(*cannon).Min.y, 0.0f) << "the player's cannon sinks under the screen's bottom edge";
}

// Both sides' gates slide in one plane and may meet: wherever they stand against each
// other (level, a little apart, or past each other at the edge of a crossing), their
// labels, the widest "x4" both, do not cross.
TEST_P(BattleLabelLayoutTest, TheGatesLabelsStayApartWhereverTheGatesMeet) {
    engine::Screen::SetAspect(GetParam().Height / GetParam().Width);
    engine::SceneManager::LoadNow(MainScene::Name);
    engine::Scene& scene = *engine::SceneManager::Active();
    const GlyphMeasure measure;
    ASSERT_TRUE(measure.Ok());
    engine::SceneObject* gate = engine::Resources::LoadTemplate("Prefabs/Boost");
    auto& setup = *gate->GetComponent<BoostsController>();
    setup.Value = 4;
    setup.Orientation = SlideMode::NONE; // they stand still where they are put
    const engine::Vec3 at{-1.5f, 4.2f, -1.2f};
    for (float dy : {0.0f, 0.05f, -0.05f, 0.3f, -0.3f, 0.5f, 0.62f, -0.7f})
        for (float dz : {0.0f, 0.3f, -0.5f, 0.78f, 0.95f}) {
            std::vector<engine::SceneObject*> gates;
            for (bool isBot : {false, true}) {
                const engine::Vec3 where = isBot ? at + engine::Vec3(0.0f, dy, dz) : at;
                engine::SceneObject& copy = scene.Spawn(*gate, where, engine::Euler::ToQuat({180.0f, 90.0f, -90.0f}));
                copy.SetTag(isBot ? "BoostBot" : "BoostPlayer");
                copy.GetComponent<BoostsController>()->IsBot = isBot;
                gates.push_back(&copy);
            }
            engine::Engine::Frame(Dt);
            std::vector<Shown> labels;
            for (engine::SceneObject* g : gates) CollectLabels(*g->Find("Text"), measure, labels);
            ASSERT_EQ(labels.size(), 2u);
            EXPECT_FALSE(Overlap(labels[0].Box, labels[1].Box)) << "the bot's gate " << dy << " higher and " << dz
                                                                << " further along the plane";
            for (engine::SceneObject* g : gates) scene.Remove(*g);
            engine::Engine::Frame(Dt);
        }
}

// 9:16 and 9:19.5 phones; a landscape desktop window letterboxes the 9:16 canvas.
INSTANTIATE_TEST_SUITE_P(Windows, BattleLabelLayoutTest,
                         ::testing::Values(Window{1080.0f, 1920.0f}, Window{1080.0f, 2340.0f}, Window{1280.0f, 720.0f}),
                         [](const ::testing::TestParamInfo<Window>& info) {
                             return std::to_string(static_cast<int>(info.param.Width)) + "x" +
                                    std::to_string(static_cast<int>(info.param.Height));
                         });

} // namespace
