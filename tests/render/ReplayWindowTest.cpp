// A run recorded in the real desktop window, under the virtual X server, replays headless
// to the state the window was left in: the window's canvas, the device's calendar (the
// reminders' times), the mouse-pointer device and the aimer's input all travel.
#include "tests/render/Screenshot.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace {

std::string LastLine(const std::string& path) {
    std::ifstream in(path);
    std::string line, last;
    while (std::getline(in, line))
        if (!line.empty()) last = line;
    return last;
}

TEST(DesktopReplay, AWindowsRecordingReplaysHeadlessToTheStateTheWindowWasLeftIn) {
    if (!rendertest::CanOpenWindows()) GTEST_SKIP() << "no X server and no xvfb-run";
    const TempFolder folder;
    const std::string replay = folder.path + "/window.replay";
    const std::string windowDump = folder.path + "/window.out";
    const std::string playedDump = folder.path + "/played.out";
    // The screenshot hook ends the window's run after its frames; the picture is not looked at.
    const bool xvfb = std::system("command -v xvfb-run >/dev/null 2>&1") == 0;
    const std::string window = "SINKSHOT_SCREENSHOT='" + folder.path + "/last.png' SINKSHOT_SCREENSHOT_FRAME=600 " +
                               "SINKSHOT_WINDOW=540x1040 " + rendertest::ChildEnvironment() +
                               (xvfb ? "xvfb-run -a -s '-screen 0 1104x1104x24' " : "") + SINKSHOT_BINARY +
                               " --data-dir '" + folder.path + "/data' --battle --autoplay --seed 4 --record '" +
                               replay + "' --dump > '" + windowDump + "'";
    bool ran = false;
    // xvfb-run -a can pick a display that a parallel test takes first: try again then.
    for (int attempt = 0; attempt < 3 && !ran; ++attempt) ran = std::system(window.c_str()) == 0;
    ASSERT_TRUE(ran) << "the window's run failed";
    const std::string left = LastLine(windowDump);
    ASSERT_NE(left.find("\"phase\":\"IN_GAME\""), std::string::npos)
        << "the window's run is not in its battle: " << left.substr(0, 200);

    const std::string play =
        std::string(SINKSHOT_BINARY) + " --headless --replay '" + replay + "' --dump > '" + playedDump + "'";
    ASSERT_EQ(std::system(play.c_str()), 0);
    EXPECT_TRUE(LastLine(playedDump) == left) << "the replay ends in another state than the window's run";
}

} // namespace
