// Screenshots of the real desktop window on the probe's scenes, checked region by region
// for the colours the renderer must put there.
#include "tests/render/Screenshot.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>

using engine::Rect;
using engine::Vec2;
using engine::Vec3;
using rendertest::Describe;
using rendertest::Near;
using rendertest::Rgb;
using rendertest::Shot;

namespace {

// Each scene is photographed once per run; the tests share the pictures.
const Shot* ShotOf(const std::string& scene, int frame, int width = 540, int height = 1040) {
    static std::map<std::string, std::optional<Shot>> shots;
    const std::string name = scene + "-" + std::to_string(width) + "x" + std::to_string(height);
    auto it = shots.find(name);
    if (it == shots.end())
        it = shots.emplace(name, rendertest::Take(std::string(SINKSHOT_RENDER_PROBE) + " " + scene, name, frame, width,
                                                  height))
                 .first;
    return it->second ? &*it->second : nullptr;
}

// Where the probe's camera (at the origin, looking along +z, 60 degrees) shows a point.
Vec2 Project(const Shot& shot, Vec3 world) {
    const float tanHalf = std::tan(0.5236f);
    const float aspect = 1080.0f / shot.ReferenceHeight;
    return {(world.x / (world.z * tanHalf * aspect) + 1.0f) * 540.0f,
            (world.y / (world.z * tanHalf) + 1.0f) * 0.5f * shot.ReferenceHeight};
}

Rect Around(Vec2 centre, float half) { return {centre - Vec2(half), centre + Vec2(half)}; }

class Screenshot : public ::testing::Test {
protected:
    void SetUp() override {
        if (!rendertest::CanOpenWindows()) GTEST_SKIP() << "no X server and no xvfb-run";
    }
};

} // namespace

TEST_F(Screenshot, WorldAndScreensOfTheBasicScene) {
    const Shot* shot = ShotOf("basic", 10);
    ASSERT_TRUE(shot) << "the probe did not save a screenshot";
    EXPECT_EQ(shot->Width, 540);
    EXPECT_EQ(shot->Height, 1040);

    // The lit front of the red box fills the middle; sky beside it.
    const Rgb box = shot->At({540, 1040});
    EXPECT_TRUE(box.R > 170 && box.G < 80 && box.B < 80) << Describe(box);
    const Rgb sky = shot->At({30, 1040});
    EXPECT_TRUE(sky.B > sky.R + 60 && sky.B > 200) << Describe(sky);

    // The blue panel, beside its label, and the label's white letters inside it.
    EXPECT_TRUE(Near(shot->At({180, 1800}), {30, 60, 220})) << Describe(shot->At({180, 1800}));
    const Rect labelArea{{200, 1720}, {880, 1880}};
    const auto white = [](const Rgb& c) { return c.R > 230 && c.G > 230 && c.B > 230; };
    const int letters = shot->Count(labelArea, white);
    EXPECT_GT(letters, 800);
    // Centred: about as much ink on each side of the middle.
    const int leftInk = shot->Count({{200, 1720}, {540, 1880}}, white);
    const int rightInk = shot->Count({{540, 1720}, {880, 1880}}, white);
    EXPECT_NEAR(leftInk, rightInk, letters / 4);

    // A rounded corner leaves the sky showing; the panel's inside is green.
    EXPECT_TRUE(Near(shot->At({130, 250}), {40, 200, 80})) << Describe(shot->At({130, 250}));
    EXPECT_FALSE(Near(shot->At({103, 103}), {40, 200, 80}, 40)) << Describe(shot->At({103, 103}));

    // Canvases by sort order: the overlay (5) over the screen (0) over the underlay (-5).
    EXPECT_TRUE(Near(shot->At({250, 250}), {250, 250, 250}, 10)) << Describe(shot->At({250, 250}));

    // A panel with an animator that has played nothing yet stays hidden.
    const Rgb waiting = shot->At({800, 250});
    EXPECT_TRUE(waiting.B > 200 && waiting.R < 200) << Describe(waiting);
}

// A landscape window: the world fills its width at the canvas's own scale (the box is as
// tall as in portrait and stays in the middle), the screens keep to the centred canvas.
TEST_F(Screenshot, LandscapeWindowShowsTheWorldAcrossAndTheCanvasInTheMiddle) {
    const Shot* shot = ShotOf("basic", 3, 1000, 600);
    ASSERT_TRUE(shot);
    for (const int x : {20, 980}) {
        const Rgb side = shot->Pixel(x, 300);
        EXPECT_TRUE(side.B > side.R + 60 && side.B > 200) << "sky at the side, x " << x << ": " << Describe(side);
    }
    // As tall as the canvas sees it in portrait (about 260 of 600 pixels), centred.
    const Rgb box = shot->Pixel(500, 300);
    EXPECT_TRUE(box.R > 170 && box.G < 80) << Describe(box);
    for (const int x : {400, 600}) EXPECT_TRUE(shot->Pixel(x, 300).R > 170) << "the box at x " << x;
    for (const int x : {340, 660}) EXPECT_LT(shot->Pixel(x, 300).R, 170) << "past the box at x " << x;
    EXPECT_TRUE(Near(shot->At({180, 1800}), {30, 60, 220})) << Describe(shot->At({180, 1800}));
    // The panel's row beside the canvas is the world's.
    const Rgb beside = shot->Pixel(100, 600 - 562);
    EXPECT_FALSE(Near(beside, {30, 60, 220}, 40)) << Describe(beside);
}

TEST_F(Screenshot, Widgets) {
    const Shot* shot = ShotOf("widgets", 30);
    ASSERT_TRUE(shot);
    const Rgb background{40, 40, 60};

    // Slider at half: the fill covers the left half of the bar.
    EXPECT_TRUE(Near(shot->At({240, 1700}), {240, 140, 20})) << Describe(shot->At({240, 1700}));
    EXPECT_TRUE(Near(shot->At({840, 1700}), {20, 20, 20})) << Describe(shot->At({840, 1700}));
    // A bare slider at a quarter: its own fill colour, then its darkened track.
    EXPECT_TRUE(Near(shot->At({240, 1580}), {230, 40, 160})) << Describe(shot->At({240, 1580}));
    const Rgb track = shot->At({700, 1580});
    EXPECT_TRUE(track.R < background.R && track.B < background.B && track.G < 40) << Describe(track);

    // A held button is darker and 5 % smaller than a free one.
    const Rgb free = shot->At({290, 1400}), held = shot->At({790, 1400});
    EXPECT_TRUE(Near(free, {200, 200, 200}, 8)) << Describe(free);
    EXPECT_LT(held.R, free.R - 15) << Describe(held);
    EXPECT_TRUE(Near(shot->At({95, 1400}), {200, 200, 200}, 8));
    EXPECT_TRUE(Near(shot->At({595, 1400}), background, 8)) << Describe(shot->At({595, 1400}));

    // Input fields: a light box; the placeholder in grey; typed text in dark ink.
    const auto ink = [](const Rgb& c) { return c.R < 90 && c.G < 90 && c.B < 100; };
    const auto greyInk = [](const Rgb& c) { return c.R > 120 && c.R < 200 && std::abs(c.R - c.B) < 30; };
    EXPECT_TRUE(Near(shot->At({900, 1100}), {245, 245, 245}, 15)) << Describe(shot->At({900, 1100}));
    EXPECT_GT(shot->Count({{150, 1050}, {600, 1150}}, greyInk), 200);
    EXPECT_GT(shot->Count({{150, 850}, {400, 950}}, ink), 200);
    EXPECT_EQ(shot->Count({{500, 850}, {900, 950}}, ink), 0) << "typed text is left-aligned";

    // A picture, and a missing picture drawn as a plain rectangle of its colour.
    const Rgb coin = shot->At({200, 600});
    EXPECT_TRUE(coin.R > 180 && coin.B < 140 && !Near(coin, {255, 255, 255}, 30)) << Describe(coin);
    EXPECT_TRUE(Near(shot->At({540, 600}), {200, 40, 200})) << Describe(shot->At({540, 600}));

    // Filled images: a quarter from the left, half from the bottom.
    EXPECT_TRUE(Near(shot->At({240, 300}), {40, 220, 220})) << Describe(shot->At({240, 300}));
    EXPECT_TRUE(Near(shot->At({540, 300}), background, 8)) << Describe(shot->At({540, 300}));
    EXPECT_TRUE(Near(shot->At({900, 500}), {250, 250, 250}, 8)) << Describe(shot->At({900, 500}));
    EXPECT_TRUE(Near(shot->At({900, 700}), background, 8)) << Describe(shot->At({900, 700}));

    // Alignment: left-aligned ink only on the left, right-aligned only on the right.
    const auto yellow = [](const Rgb& c) { return c.R > 200 && c.G > 180 && c.B < 100; };
    EXPECT_GT(shot->Count({{140, 110}, {400, 190}}, yellow), 200);
    EXPECT_EQ(shot->Count({{680, 110}, {940, 190}}, yellow), 0);
    EXPECT_EQ(shot->Count({{140, 1860}, {400, 1940}}, yellow), 0);
    EXPECT_GT(shot->Count({{680, 1860}, {940, 1940}}, yellow), 200);

    // A label wider than its rectangle wraps at a space and stays inside it.
    const auto white = [](const Rgb& c) { return c.R > 230 && c.G > 230 && c.B > 230; };
    EXPECT_GT(shot->Count({{290, 1245}, {790, 1295}}, white), 100);
    EXPECT_GT(shot->Count({{290, 1185}, {790, 1235}}, white), 100);
    EXPECT_EQ(shot->Count({{150, 1185}, {285, 1295}}, white) + shot->Count({{795, 1185}, {930, 1295}}, white), 0);
}

TEST_F(Screenshot, LinesTrailsParticlesAndWorldText) {
    const Shot* shot = ShotOf("effects", 30);
    ASSERT_TRUE(shot);
    const auto red = [](const Rgb& c) { return c.R - c.B; };

    // The line's gradient fades from opaque red to nearly clear along its length.
    const Rgb start = shot->At(Project(*shot, {-2.8f, 3.0f, 10.0f}));
    const Rgb end = shot->At(Project(*shot, {2.8f, 3.0f, 10.0f}));
    EXPECT_GT(red(start), 100) << Describe(start);
    EXPECT_LT(red(end), red(start) - 80) << Describe(end);

    // The trail runs behind its object, which has moved from x = -3 to -1.
    const Rgb trail = shot->At(Project(*shot, {-2.0f, -3.0f, 10.0f}));
    EXPECT_TRUE(trail.B > 180 && trail.R < 80) << Describe(trail);
    const Rgb ahead = shot->At(Project(*shot, {0.0f, -3.0f, 10.0f}));
    EXPECT_FALSE(ahead.B > 180 && ahead.R < 80) << Describe(ahead);

    // Smoke: greyish, unsaturated puffs around its origin.
    const auto grey = [](const Rgb& c) { return std::abs(c.R - c.B) < 45 && c.R > 120; };
    EXPECT_GT(shot->Count(Around(Project(*shot, {-1.5f, 0.8f, 10.0f}), 120.0f), grey), 400);

    // Confetti: many small pieces of strong colour above its origin.
    const auto strong = [](const Rgb& c) {
        const int hi = std::max({c.R, c.G, c.B}), lo = std::min({c.R, c.G, c.B});
        return hi - lo > 120 && !(c.B > c.R && c.B > c.G && c.R > 90); // not the sky
    };
    EXPECT_GT(shot->Count({{600, 100}, {1080, 1000}}, strong), 150);

    // The world text's white letters around its anchor.
    const auto white = [](const Rgb& c) { return c.R > 235 && c.G > 235 && c.B > 235; };
    EXPECT_GT(shot->Count(Around(Project(*shot, {1.5f, 0.8f, 10.0f}), 160.0f), white), 500);
}

// More pictures than one draw of the batch reads: each cell still shows its own flag
// (its mean colour, inside its edges, is the picture file's), its marker its colour.
TEST_F(Screenshot, EveryPictureOfAManyTexturedScreenDrawsItsOwnTexture) {
    const Shot* shot = ShotOf("pictures", 10);
    ASSERT_TRUE(shot);
    const char* const flags[] = {"022-brazil", "033-mexico",  "044-russia",  "055-india",   "066-canada",  "072-austria",
                                 "077-netherlands", "121-england", "128-croatia", "129-bolivia", "136-Algeria",
                                 "143-australia"};
    const auto mean = [](const auto& forEach) {
        double sum[3] = {0, 0, 0};
        int n = 0;
        forEach([&](const Rgb& c) {
            sum[0] += c.R;
            sum[1] += c.G;
            sum[2] += c.B;
            ++n;
        });
        return Rgb{static_cast<int>(sum[0] / n), static_cast<int>(sum[1] / n), static_cast<int>(sum[2] / n)};
    };
    for (int i = 0; i < 12; ++i) {
        const std::string path = std::string(SINKSHOT_SOURCE_DIR) + "/assets/Images/Countries/" + flags[i] + ".png";
        const auto picture = rendertest::Load(path);
        ASSERT_TRUE(picture) << path;
        const int w = picture->Width, h = picture->Height;
        // The middle 60 % of the picture and of its cell, away from filtered edges.
        const Rgb file = mean([&](const auto& add) {
            for (int y = h / 5; y < h - h / 5; ++y)
                for (int x = w / 5; x < w - w / 5; ++x) add(picture->Pixel(x, y));
        });
        const Vec2 centre{200.0f + 340.0f * static_cast<float>(i % 3), 300.0f + 400.0f * static_cast<float>(i / 3)};
        const Rect inside{centre - Vec2(72.0f, 54.0f), centre + Vec2(72.0f, 54.0f)};
        const Rgb drawn = mean([&](const auto& add) {
            shot->Count(inside, [&](const Rgb& c) {
                add(c);
                return true;
            });
        });
        EXPECT_TRUE(Near(drawn, file, 16)) << flags[i] << ": drawn " << Describe(drawn) << ", file " << Describe(file);
        const Rgb marker = shot->At(centre + Vec2(-60.0f, -140.0f));
        EXPECT_TRUE(Near(marker, {20 * i, 230, 250 - 20 * i}, 8)) << "marker " << i << ": " << Describe(marker);
    }
}

TEST(OffscreenScreenshot, NeedsNoDisplayAndDrawsTheSameScene) {
    const std::string path = rendertest::OutputPath("offscreen-basic");
    std::remove(path.c_str());
    const std::string run = "mkdir -p '" + std::string(SINKSHOT_RENDER_OUTPUT) + "' && env -u DISPLAY " +
                            rendertest::ChildEnvironment() + SINKSHOT_RENDER_PROBE + " --offscreen '" + path +
                            "' 540x1040 10 basic";
    ASSERT_EQ(std::system(run.c_str()), 0);
    const auto shot = rendertest::Load(path);
    ASSERT_TRUE(shot);
    EXPECT_EQ(shot->Width, 540);
    const Rgb box = shot->At({540, 1040});
    EXPECT_TRUE(box.R > 170 && box.G < 80 && box.B < 80) << Describe(box);
    EXPECT_TRUE(Near(shot->At({180, 1800}), {30, 60, 220})) << Describe(shot->At({180, 1800}));
}
