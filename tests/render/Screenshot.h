// Screenshot: runs the render probe (or any binary with the screenshot hook) in a real
// window under a virtual X server and reads the PNG back, with lookups in reference
// pixels (1080 wide, y up) through the same letterbox the renderer uses.
#pragma once

#include "engine/render/Letterbox.h"
#include "engine/ui/RectTransform.h"

#include <stb/stb_image.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

namespace rendertest {

struct Rgb {
    int R = 0, G = 0, B = 0;
};

struct Shot {
    int Width = 0, Height = 0;
    std::vector<uint8_t> Pixels; // RGBA, rows from the top
    engine::Letterbox Box;
    float ReferenceHeight = 1920.0f;

    Rgb Pixel(int x, int y) const {
        x = std::clamp(x, 0, Width - 1);
        y = std::clamp(y, 0, Height - 1);
        const size_t i = (static_cast<size_t>(y) * static_cast<size_t>(Width) + static_cast<size_t>(x)) * 4;
        return {Pixels[i], Pixels[i + 1], Pixels[i + 2]};
    }
    // The framebuffer pixel under a reference point.
    void ToPixel(engine::Vec2 reference, int& x, int& y) const {
        x = Box.X + static_cast<int>(reference.x * Box.Scale);
        y = Height - 1 - (Box.Y + static_cast<int>(reference.y * Box.Scale));
    }
    Rgb At(engine::Vec2 reference) const {
        int x = 0, y = 0;
        ToPixel(reference, x, y);
        return Pixel(x, y);
    }
    // How many pixels of a reference rectangle pass `test`.
    template <class Test>
    int Count(const engine::Rect& region, Test test) const {
        int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
        ToPixel(region.Min, x0, y1);
        ToPixel(region.Max, x1, y0);
        int n = 0;
        for (int y = std::max(0, y0); y <= std::min(Height - 1, y1); ++y)
            for (int x = std::max(0, x0); x <= std::min(Width - 1, x1); ++x)
                if (test(Pixel(x, y))) ++n;
        return n;
    }
};

inline bool Near(const Rgb& c, Rgb want, int tolerance = 24) {
    return std::abs(c.R - want.R) <= tolerance && std::abs(c.G - want.G) <= tolerance &&
           std::abs(c.B - want.B) <= tolerance;
}

inline std::string Describe(const Rgb& c) {
    return "(" + std::to_string(c.R) + ", " + std::to_string(c.G) + ", " + std::to_string(c.B) + ")";
}

// True when a window can be opened here: a virtual X server, or a real display.
inline bool CanOpenWindows() {
    return std::system("command -v xvfb-run >/dev/null 2>&1") == 0 || std::getenv("DISPLAY") != nullptr;
}

// Reads a PNG and places the reference canvas in it as the renderer does.
inline std::optional<Shot> Load(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    Shot shot;
    int channels = 0;
    unsigned char* data = stbi_load_from_memory(reinterpret_cast<const unsigned char*>(bytes.data()),
                                                static_cast<int>(bytes.size()), &shot.Width, &shot.Height, &channels, 4);
    if (!data) return std::nullopt;
    shot.Pixels.assign(data, data + static_cast<size_t>(shot.Width) * static_cast<size_t>(shot.Height) * 4);
    stbi_image_free(data);
    shot.ReferenceHeight =
        std::max(1920.0f, 1080.0f * static_cast<float>(shot.Height) / static_cast<float>(shot.Width));
    shot.Box = engine::Letterbox::Fit(shot.Width, shot.Height, 1080.0f, shot.ReferenceHeight);
    return shot;
}

// Prefix of every probe command. The GL driver keeps a few allocations to the end of the
// process, which a sanitizer build would report as our leaks; memory errors are still caught.
inline const char* ChildEnvironment() { return "ASAN_OPTIONS=detect_leaks=0 "; }

// The file a picture of `name` is saved to.
inline std::string OutputPath(const std::string& name) { return std::string(SINKSHOT_RENDER_OUTPUT) + "/" + name + ".png"; }

// Runs `command` in a window with the screenshot hook set (the picture of frame `frame`
// of a width x height window) and loads the picture it saves.
inline std::optional<Shot> Take(const std::string& command, const std::string& name, int frame, int width = 540,
                                int height = 1040) {
    const std::string path = OutputPath(name);
    std::remove(path.c_str());
    const bool xvfb = std::system("command -v xvfb-run >/dev/null 2>&1") == 0;
    const std::string screen = std::to_string(std::max(width, height) + 64);
    const std::string run = "mkdir -p '" + std::string(SINKSHOT_RENDER_OUTPUT) + "' && SINKSHOT_SCREENSHOT='" + path +
                            "' SINKSHOT_SCREENSHOT_FRAME=" + std::to_string(frame) + " SINKSHOT_WINDOW=" +
                            std::to_string(width) + "x" + std::to_string(height) + " " + ChildEnvironment() +
                            (xvfb ? "xvfb-run -a -s '-screen 0 " + screen + "x" + screen + "x24' " : "") + command;
    // xvfb-run -a can pick a display that a parallel test takes first: try again then.
    bool ran = false;
    for (int attempt = 0; attempt < 3 && !ran; ++attempt) ran = std::system(run.c_str()) == 0;
    if (!ran) return std::nullopt;
    return Load(path);
}

} // namespace rendertest
