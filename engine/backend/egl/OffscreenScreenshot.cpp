// OffscreenScreenshot: pictures of the current scene with no window and no display, for
// headless runs and tests. Mesa's EGL gives an OpenGL ES 3 context without any surface
// (EGL_MESA_platform_surfaceless, llvmpipe on machines without a GPU); the renderer draws
// into a multisampled framebuffer object, which is resolved and saved as PNG.
#include "engine/backend/Platform.h"
#include "engine/backend/gl/GlApi.h"
#include "engine/backend/gl/GlRenderer.h"
#include "engine/core/Log.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>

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
} // namespace

bool SaveOffscreenScreenshot(const std::string& pngPath, int width, int height) {
    if (width <= 0 || height <= 0 || width > 8192 || height > 8192) {
        Log::Warning("screenshot: a size of " + std::to_string(width) + "x" + std::to_string(height) + " is not drawable");
        return false;
    }
    OffscreenContext context;
    if (!context.Create()) {
        Log::Warning("screenshot: no offscreen OpenGL ES 3 context on this machine");
        return false;
    }
    Target drawn, resolved;
    if (!drawn.Create(width, height, 4) || !resolved.Create(width, height, 0)) {
        Log::Warning("screenshot: no framebuffer of " + std::to_string(width) + "x" + std::to_string(height));
        return false;
    }
    GlRenderer renderer;
    renderer.Init();
    renderer.Render(width, height, drawn.Framebuffer);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, drawn.Framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, resolved.Framebuffer);
    glBlitFramebuffer(0, 0, width, height, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, resolved.Framebuffer);
    return renderer.ReadPixels(pngPath);
}

} // namespace engine::backend
