// DisplayFontTest: a fixture for tests that read the game's display font from assets/.
#pragma once

#include "engine/EngineContext.h"
#include "engine/assets/Resources.h"
#include "engine/text/DisplayFont.h"

#include <stb/stb_truetype.h>

#include <gtest/gtest.h>

#include <memory>
#include <string>

// Each test gets a face loaded after the resource root is set; if loading fails, the fatal
// assertion in SetUp skips the test body, so Glyph can dereference face unchecked.
class DisplayFontTest : public testing::Test {
protected:
    void SetUp() override {
        engine::EngineContext::Get().Reset();
        engine::Resources::SetRoot(std::string(SINKSHOT_SOURCE_DIR) + "/assets");
        face = engine::DisplayFont::Get();
        ASSERT_TRUE(face) << "the display font is needed";
    }
    void TearDown() override { engine::EngineContext::Get().Reset(); }

    // Gives 0 for a character the font lacks, so all such characters share one glyph.
    int Glyph(int codepoint) const { return stbtt_FindGlyphIndex(&face->Info(), codepoint); }

    std::shared_ptr<const engine::FontFace> face;
};
