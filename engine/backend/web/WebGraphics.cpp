// WebGraphics: see WebGraphics.h.
#include "engine/backend/web/WebGraphics.h"

#include "engine/Engine.h"
#include "engine/backend/gl/GlRenderer.h"
#include "engine/backend/web/WebCanvas.h"
#include "engine/backend/web/WebRenderQuality.h"
#include "engine/core/Log.h"

#include <emscripten/html5.h>

#include <memory>

namespace engine::backend {

namespace {
EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context = 0;
// Made once and never deleted: the page's context lives as long as the page, and a
// destructor here would only add the renderer's teardown to the site.
GlRenderer* renderer = nullptr;
int width = 1, height = 1;
bool drawFrames = true;
int samples = 0; // of the renderer's own framebuffer
} // namespace

bool WebGraphics::Start(int pixelWidth, int pixelHeight) {
    EmscriptenWebGLContextAttributes attributes;
    emscripten_webgl_init_context_attributes(&attributes);
    attributes.majorVersion = 2;
    attributes.minorVersion = 0;
    attributes.alpha = EM_FALSE; // an opaque canvas composites faster
    attributes.depth = EM_TRUE;
    attributes.stencil = EM_FALSE;
    // Multisampled in the renderer's own framebuffer, not the canvas's: the renderer keeps
    // its frame there and copies it to the canvas, resolving the samples, and GL can copy
    // only into a framebuffer that is not multisampled.
    samples = WebRenderQuality::Current().Multisample(WebCanvas::Layout().Scale) ? 4 : 0;
    attributes.antialias = EM_FALSE;
    attributes.premultipliedAlpha = EM_TRUE;
    attributes.preserveDrawingBuffer = EM_FALSE;
    attributes.failIfMajorPerformanceCaveat = EM_FALSE;
    // The renderer uses WebGL2's core only. Enabling every extension the browser offers
    // (Emscripten's default) asks for each of them in turn: about 30 on a phone's
    // browser, some 50 ms before the first frame.
    attributes.enableExtensionsByDefault = EM_FALSE;
    context = emscripten_webgl_create_context("#canvas", &attributes);
    if (context <= 0) return false;
    emscripten_webgl_make_context_current(context);
    width = pixelWidth;
    height = pixelHeight;

    if (!renderer) renderer = new GlRenderer();
    // A renderer that cannot build its programs still clears the screen each frame.
    if (!renderer->Init()) Log::Warning("web: the renderer's shaders did not build");
    // A frame with nothing new leaves the drawing buffer untouched: the page then keeps
    // showing the last one, and the browser composites nothing.
    Engine::SetRenderStep([](float) {
        if (drawFrames) renderer->RenderChanges(width, height, samples);
    });
    return true;
}

void WebGraphics::Resize(int pixelWidth, int pixelHeight) {
    width = pixelWidth;
    height = pixelHeight;
}

void WebGraphics::DrawFrames(bool draw) { drawFrames = draw; }

void WebGraphics::DrawNow() {
    if (renderer) renderer->RenderChanges(width, height, samples);
}

} // namespace engine::backend
