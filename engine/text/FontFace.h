// FontFace: one TrueType face read from a file: its bytes and the tables stb_truetype
// parsed from them, which glyph metrics (FontMetrics) and the renderer's rasteriser read.
// A face never changes once loaded, so everything that holds one may share it.
#pragma once

#include <memory>
#include <string>

struct stbtt_fontinfo;

namespace engine {

class FontFace {
public:
    // The face in `file`; null when the file is missing, or with a warning when it does
    // not parse as a font.
    static std::shared_ptr<const FontFace> Load(const std::string& file);
    ~FontFace();
    FontFace(const FontFace&) = delete;
    FontFace& operator=(const FontFace&) = delete;

    const std::string& File() const { return file; }
    const stbtt_fontinfo& Info() const { return *info; }

private:
    FontFace();

    std::string file;
    std::string data; // the tables point into these bytes
    std::unique_ptr<stbtt_fontinfo> info;
};

} // namespace engine
