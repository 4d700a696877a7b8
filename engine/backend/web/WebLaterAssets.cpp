// WebLaterAssets: see WebLaterAssets.h.
#include "engine/backend/web/WebLaterAssets.h"

#include "engine/assets/AssetPackage.h"
#include "engine/assets/Resources.h"
#include "engine/core/Log.h"

#include <optional>
#include <string>

extern "C" {
int sinkshot_web_later_assets_size();
void sinkshot_web_later_assets_take(char* out);
}

namespace engine::backend {

namespace {
// Where the build puts the index in the first package (outside the resource root).
constexpr const char* IndexFile = "/sinkshot-later.json";
std::optional<AssetPackage> package;
} // namespace

void WebLaterAssets::Expect() {
    const auto text = Resources::ReadFile(IndexFile);
    if (!text) return; // a build with every asset in the first package
    std::string why;
    package = AssetPackage::FromIndex(*text, &why);
    if (!package) {
        Log::Warning("assets: " + std::string(IndexFile) + ": " + why + "; the game plays without the later assets");
        return;
    }
    package->Expect();
}

void WebLaterAssets::Poll() {
    if (!package) return;
    const int size = sinkshot_web_later_assets_size();
    if (size == -1) return; // on its way
    std::string why = "the page could not download them";
    bool unpacked = false;
    if (size >= 0) {
        std::string bytes(static_cast<size_t>(size), '\0');
        sinkshot_web_later_assets_take(bytes.data());
        unpacked = package->Unpack(bytes, &why);
    }
    if (!unpacked) {
        Log::Warning("assets: the later assets are not in (" + why + "); what they hold stays missing");
        Resources::StopExpecting();
    }
    package.reset();
}

} // namespace engine::backend
