// The window's frames drawn only where they change, checked against whole redraws: each
// scene runs with the renderer's frame check on (every kept frame compared pixel for
// pixel with the same frame drawn whole), which must find no difference, and the frames
// must be drawn as the scene asks: not at all when nothing moves, in part when a small
// thing does, whole when the world moves. Under a covering screen the world's picture is
// taken once a backdrop, and the frame drawn over it keeps within a few 255ths of the
// frame over the live world but for a few edge pixels.
#include "tests/render/Screenshot.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>

namespace {

struct Summary {
    long Frames = -1, Whole = -1, Part = -1, Nothing = -1, Differed = -1;
    long Pictures = -1, PastTolerance = -1;
    int Largest = -1, Tolerance = -1;
};

// The frame check's closing lines in a run's error output.
Summary ReadSummary(const std::string& path) {
    std::ifstream in(path);
    std::string line;
    Summary s, read;
    while (std::getline(in, line)) {
        if (std::sscanf(line.c_str(), "frame check: %ld frames compared (%ld whole, %ld in part, %ld not drawn), %ld differed",
                        &read.Frames, &read.Whole, &read.Part, &read.Nothing, &read.Differed) == 5) {
            s.Frames = read.Frames, s.Whole = read.Whole, s.Part = read.Part, s.Nothing = read.Nothing;
            s.Differed = read.Differed;
        }
        if (std::sscanf(line.c_str(),
                        "frame check: %ld pictures compared with the live world, largest difference %d/255, %ld pixels past %d",
                        &read.Pictures, &read.Largest, &read.PastTolerance, &read.Tolerance) == 4) {
            s.Pictures = read.Pictures, s.Largest = read.Largest, s.PastTolerance = read.PastTolerance;
            s.Tolerance = read.Tolerance;
        }
    }
    return s;
}

class FrameCheck : public ::testing::Test {
protected:
    void SetUp() override {
        if (!rendertest::CanOpenWindows()) GTEST_SKIP() << "no X server and no xvfb-run";
    }
    TempFolder folder;
};

TEST_F(FrameCheck, KeptFramesEqualWholeRedraws) {
    struct Case {
        const char* Name;
        std::string Command;
        int Frames;
        bool Nothing, Part, Whole; // which kinds of frame must occur past the first
        int Pictures = 0;          // of what lies under a covering screen
        int Width = 540, Height = 1040;
    };
    const std::string game = std::string(SINKSHOT_BINARY) + " --data-dir '" + folder.path + "'";
    const Case cases[] = {
        // A still scene: only its first frame is drawn.
        {"still", SINKSHOT_RENDER_PROBE " basic", 20, true, false, false},
        // The main menu over the picture of the world it covers: PLAY breathes, nothing
        // else moves.
        {"menu", game, 40, false, true, false, 1},
        // A covering screen blinks while the world under it turns, then another of another
        // backdrop takes its place, over a picture of its own.
        {"covered", SINKSHOT_RENDER_PROBE " covered", 30, true, true, true, 2},
        // A landscape window: the menu covers only its column, and the sea beside it moves.
        {"menu, landscape", game, 40, false, false, true, 0, 1040, 540},
        // Trails and particles move in the world: every frame is drawn whole.
        {"effects", SINKSHOT_RENDER_PROBE " effects", 20, false, false, true},
        {"battle", game + " --battle --seed 3", 20, false, false, true},
    };
    for (const Case& c : cases) {
        const std::string log = folder.path + "/frame-check-" + std::to_string(&c - cases) + ".log";
        const auto shot = rendertest::Take("env SINKSHOT_FRAME_CHECK=1 " + c.Command + " 2>'" + log + "'",
                                           "frame-check-" + std::to_string(&c - cases), c.Frames, c.Width, c.Height);
        ASSERT_TRUE(shot) << c.Name << ": no picture";
        const Summary s = ReadSummary(log);
        EXPECT_EQ(s.Frames, c.Frames) << c.Name;
        EXPECT_EQ(s.Differed, 0) << c.Name << ": a kept frame differs from its whole redraw (see " << log << ")";
        EXPECT_EQ(s.Nothing > 0, c.Nothing) << c.Name << ": frames not drawn " << s.Nothing;
        EXPECT_EQ(s.Part > 0, c.Part) << c.Name << ": frames drawn in part " << s.Part;
        EXPECT_EQ(s.Whole > 1, c.Whole) << c.Name << ": frames drawn whole " << s.Whole;
        // A frame over the world's picture against the same frame over the live world.
        EXPECT_EQ(s.Pictures, c.Pictures) << c.Name << ": pictures of the world taken";
        EXPECT_LE(s.PastTolerance, s.Pictures * c.Width * c.Height / 200)
            << c.Name << ": pixels past " << s.Tolerance << "/255 of the live world (largest " << s.Largest << ")";
    }
}

} // namespace
