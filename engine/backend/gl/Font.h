// Font: a TrueType font loaded from a file, and its atlases by pixel height. The game's
// face is assets/Fonts/display.ttf; if it is missing a system face is used, and if none
// loads the renderer draws no text (it never stops because of a font).
#pragma once

#include "engine/backend/gl/FontAtlas.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>

namespace engine::backend {

class Font {
public:
    Font();
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    // Tries each file in turn; true when one loads.
    bool Load(std::initializer_list<std::string> files);
    bool Valid() const { return valid; }
    const std::string& File() const { return file; }

    // The atlas for a pixel height (clamped to [6, 256]; larger text scales the 256 one).
    FontAtlas& Atlas(int pixelHeight);
    // Once per frame, before drawing: atlases left unused for a while go, so resizing a
    // window through many sizes does not keep an atlas for each of them.
    void BeginFrame();

    static constexpr int MaxPixelHeight = 256;

private:
    std::string data;
    std::string file;
    std::unique_ptr<stbtt_fontinfo> info;
    bool valid = false;
    struct Entry {
        std::unique_ptr<FontAtlas> Atlas;
        uint64_t LastUsed = 0;
    };
    std::map<int, Entry> atlases;
    uint64_t frame = 0;
};

} // namespace engine::backend
