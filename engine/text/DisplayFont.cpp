#include "engine/text/DisplayFont.h"

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"

#include <string>

namespace engine {

namespace {
// Rounded bold faces, as close to the display face as Debian ships, then a face that
// nearly every Linux has.
constexpr const char* SystemFallbacks[] = {
    "/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf",
    "/usr/share/fonts/truetype/comfortaa/Comfortaa-Bold.ttf",
    "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
};

std::shared_ptr<const FontFace> LoadFirst(const std::string& root) {
    if (auto face = FontFace::Load(root + "/Fonts/display.ttf")) return face;
    for (const char* file : SystemFallbacks)
        if (auto face = FontFace::Load(file)) {
            Log::Warning("text: the display font is missing; using " + face->File());
            return face;
        }
    Log::Warning("text: no font found; texts are not measured or drawn");
    return nullptr;
}
} // namespace

const std::shared_ptr<const FontFace>& DisplayFont::Get() {
    // A cache of files that never change while the game runs, not game state: one for
    // the process, like the files themselves.
    static std::shared_ptr<const FontFace> face;
    static std::string root;
    static bool tried = false;
    if (!tried || root != Resources::Root()) {
        tried = true;
        root = Resources::Root();
        face = LoadFirst(root);
    }
    return face;
}

} // namespace engine
