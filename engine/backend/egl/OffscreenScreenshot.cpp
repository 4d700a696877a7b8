// OffscreenScreenshot: pictures of the current scene with no window and no display, for
// headless runs and tests. Mesa's EGL gives an OpenGL ES 3 context without any surface
// (EGL_MESA_platform_surfaceless, llvmpipe on machines without a GPU); the renderer draws
// into a multisampled framebuffer object, which is resolved and saved as PNG. The context,
// the framebuffers and the renderer are made at the first picture and kept for the rest of
// the run, so a script that takes many pictures compiles its shaders and loads its
// pictures and font once.
#include "engine/backend/Platform.h"
#include "engine/backend/gl/GlApi.h"
#include "engine/backend/gl/GlRenderer.h"
#include "engine/core/Log.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>

#include <memory>

namespace engine::backend {

namespace {
class OffscreenContext {
public:
    OffscreenContext() = default;
    ~OffscreenContext() {
        if (display == EGL_NO_DISPLAY) return;
        eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
        if (context != EGL_NO_CONTEXT) eglDestroyContext(display, context);
        eglTerminate(display);
    }
    OffscreenContext(const OffscreenContext&) = delete;
    OffscreenContext& operator=(const OffscreenContext&) = delete;

    bool Create() {
        const auto getPlatformDisplay =
            reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(eglGetProcAddress("eglGetPlatformDisplayEXT"));
        if (getPlatformDisplay)
            display = getPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
        if (display == EGL_NO_DISPLAY) display = eglGetDisplay(EGL_DEFAULT_DISPLAY);
        EGLint major = 0, minor = 0;
        if (display == EGL_NO_DISPLAY || !eglInitialize(display, &major, &minor)) {
            display = EGL_NO_DISPLAY;
            return false;
        }
        eglBindAPI(EGL_OPENGL_ES_API);
        const EGLint attributes[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_CONTEXT_MINOR_VERSION, 0, EGL_NONE};
        // No config: the context never draws to a surface, only to framebuffer objects.
        context = eglCreateContext(display, static_cast<EGLConfig>(nullptr), EGL_NO_CONTEXT, attributes);
        return context != EGL_NO_CONTEXT && eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, context);
    }

private:
    EGLDisplay display = EGL_NO_DISPLAY;
    EGLContext context = EGL_NO_CONTEXT;
};

struct Target {
    GLuint Framebuffer = 0, Color = 0, Depth = 0;
    Target() = default;
    Target(const Target&) = delete;
    Target& operator=(const Target&) = delete;
    ~Target() {
        if (Depth) glDeleteRenderbuffers(1, &Depth);
        if (Color) glDeleteRenderbuffers(1, &Color);
        if (Framebuffer) glDeleteFramebuffers(1, &Framebuffer);
    }
    bool Create(int width, int height, int samples) {
        glGenFramebuffers(1, &Framebuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, Framebuffer);
        glGenRenderbuffers(1, &Color);
        glBindRenderbuffer(GL_RENDERBUFFER, Color);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_RGBA8, width, height);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, Color);
        if (samples > 0) { // the resolved copy needs colour only
            glGenRenderbuffers(1, &Depth);
            glBindRenderbuffer(GL_RENDERBUFFER, Depth);
            glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_DEPTH_COMPONENT24, width, height);
            glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, Depth);
        }
        return glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    }
};

// What the pictures of one run share. Members go in reverse order at exit: the renderer
// and framebuffers while their context is still there, then the context.
struct OffscreenSession {
    OffscreenContext Context;
    bool Tried = false, Ready = false;
    int Width = 0, Height = 0;
    std::unique_ptr<Target> Drawn, Resolved;
    std::unique_ptr<GlRenderer> Renderer;
};

OffscreenSession& Session() {
    static OffscreenSession session;
    return session;
}
} // namespace

bool SaveOffscreenScreenshot(const std::string& pngPath, int width, int height) {
    if (width <= 0 || height <= 0 || width > 8192 || height > 8192) {
        Log::Warning("screenshot: a size of " + std::to_string(width) + "x" + std::to_string(height) + " is not drawable");
        return false;
    }
    OffscreenSession& session = Session();
    if (!session.Tried) {
        session.Tried = true;
        session.Ready = session.Context.Create();
    }
    if (!session.Ready) {
        Log::Warning("screenshot: no offscreen OpenGL ES 3 context on this machine");
        return false;
    }
    if (!session.Drawn || session.Width != width || session.Height != height) {
        session.Drawn = std::make_unique<Target>();
        session.Resolved = std::make_unique<Target>();
        session.Width = width;
        session.Height = height;
        if (!session.Drawn->Create(width, height, 4) || !session.Resolved->Create(width, height, 0)) {
            session.Drawn.reset();
            session.Resolved.reset();
            Log::Warning("screenshot: no framebuffer of " + std::to_string(width) + "x" + std::to_string(height));
            return false;
        }
    }
    if (!session.Renderer) {
        session.Renderer = std::make_unique<GlRenderer>();
        session.Renderer->Init();
    }
    const Target& drawn = *session.Drawn;
    const Target& resolved = *session.Resolved;
    GlRenderer& renderer = *session.Renderer;
    renderer.Render(width, height, drawn.Framebuffer);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, drawn.Framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, resolved.Framebuffer);
    glBlitFramebuffer(0, 0, width, height, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, resolved.Framebuffer);
    return renderer.ReadPixels(pngPath);
}

} // namespace engine::backend
