// WebGraphics: see WebGraphics.h.
#include "engine/backend/web/WebGraphics.h"

#include "engine/Engine.h"
#include "engine/backend/gl/GlApi.h"

#include <emscripten/html5.h>

namespace engine::backend {

namespace {
EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context = 0;
int width = 1, height = 1;
} // namespace

bool WebGraphics::Start(int pixelWidth, int pixelHeight) {
    EmscriptenWebGLContextAttributes attributes;
    emscripten_webgl_init_context_attributes(&attributes);
    attributes.majorVersion = 2;
    attributes.minorVersion = 0;
    attributes.alpha = EM_FALSE; // an opaque canvas composites faster
    attributes.depth = EM_TRUE;
    attributes.stencil = EM_FALSE;
    attributes.antialias = EM_TRUE;
    attributes.premultipliedAlpha = EM_TRUE;
    attributes.preserveDrawingBuffer = EM_FALSE;
    attributes.powerPreference = EM_WEBGL_POWER_PREFERENCE_DEFAULT;
    attributes.failIfMajorPerformanceCaveat = EM_FALSE;
    context = emscripten_webgl_create_context("#canvas", &attributes);
    if (context <= 0) return false;
    emscripten_webgl_make_context_current(context);
    width = pixelWidth;
    height = pixelHeight;
    Engine::SetRenderStep([](float) {
        glViewport(0, 0, width, height);
        glClearColor(0.18f, 0.72f, 1.0f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    });
    return true;
}

void WebGraphics::Resize(int pixelWidth, int pixelHeight) {
    width = pixelWidth;
    height = pixelHeight;
}

} // namespace engine::backend
