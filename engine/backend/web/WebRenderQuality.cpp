// WebRenderQuality: see WebRenderQuality.h.
#include "engine/backend/web/WebRenderQuality.h"

#include <algorithm>
#include <cctype>
#include <cstdio>

extern "C" {
void sinkshot_web_renderer_name(char* out, int size);
}

namespace engine::backend {

bool WebRenderQuality::IsSoftwareRenderer(const std::string& name) {
    std::string lower = name;
    // The cast to unsigned char matters: tolower is undefined for negative values, which a plain
    // char gives for bytes above 127.
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    for (const char* kind : {"swiftshader", "llvmpipe", "softpipe", "software", "basic render"}) {
        if (lower.find(kind) != std::string::npos) return true;
    }
    return false;
}

const WebRenderQuality& WebRenderQuality::Current() {
    static const WebRenderQuality quality = [] {
        char name[256] = {0};
        sinkshot_web_renderer_name(name, sizeof name);
        WebRenderQuality chosen;
        // The empty name is tested apart because IsSoftwareRenderer returns false for it, which
        // alone would pass an unreadable name as hardware.
        chosen.hardware = name[0] != '\0' && !IsSoftwareRenderer(name);
        // The log's " below 2" is fixed text, so changing the constant has to stop the build here
        // until the text is changed too.
        static_assert(NoMultisampleScale == 2.0, "the line below says 2");
        std::printf("web: renderer \"%s\" is %s: up to %.0f pixels per CSS pixel, multisampled%s\n", name,
            chosen.hardware ? "a hardware GPU" : name[0] ? "software" : "unknown", chosen.MaxPixelRatio(),
            chosen.hardware ? "" : " below 2");
        return chosen;
    }();
    return quality;
}

} // namespace engine::backend
