// The native render benchmark's yardstick: one flat opaque quad over a whole offscreen
// frame, drawn and read back as the headless screenshot draws the game's (surfaceless
// EGL, a 4x multisampled colour and depth target resolved into a plain one), so the
// counting shim measures both the same way.
//   sinkshot_render_anchor WIDTH HEIGHT FRAMES
#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GLES3/gl3.h>

#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

bool MakeContext() {
    // The platform display call is an extension, so its address is asked for at run time. A null
    // address leaves `display` at EGL_NO_DISPLAY, and the default display is tried next.
    const auto getPlatformDisplay =
        reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(eglGetProcAddress("eglGetPlatformDisplayEXT"));
    EGLDisplay display = EGL_NO_DISPLAY;
    if (getPlatformDisplay) display = getPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    if (display == EGL_NO_DISPLAY) display = eglGetDisplay(EGL_DEFAULT_DISPLAY);
    EGLint major = 0, minor = 0;
    if (display == EGL_NO_DISPLAY || !eglInitialize(display, &major, &minor)) return false;
    eglBindAPI(EGL_OPENGL_ES_API);
    const EGLint attributes[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_CONTEXT_MINOR_VERSION, 0, EGL_NONE};
    // The null config asks for a context without one, which works only where the driver offers
    // config-free contexts. Nothing is lost, since the pixel formats come from the renderbuffers.
    EGLContext context = eglCreateContext(display, static_cast<EGLConfig>(nullptr), EGL_NO_CONTEXT, attributes);
    return context != EGL_NO_CONTEXT && eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, context);
}

// Leaves the new framebuffer bound. With `samples` at 0 it has colour alone, enough for a target
// that is only resolved into and read. An incomplete framebuffer gives 0, which glGenFramebuffers
// never hands out.
GLuint Framebuffer(int width, int height, int samples) {
    GLuint framebuffer = 0, colour = 0, depth = 0;
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glGenRenderbuffers(1, &colour);
    glBindRenderbuffer(GL_RENDERBUFFER, colour);
    // A sample count of 0 means plain single-sampled storage, so the same call serves both
    // targets.
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_RGBA8, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colour);
    if (samples > 0) {
        glGenRenderbuffers(1, &depth);
        glBindRenderbuffer(GL_RENDERBUFFER, depth);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_DEPTH_COMPONENT24, width, height);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth);
    }
    return glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE ? framebuffer : 0;
}

GLuint Shader(GLenum type, const char* source) {
    const GLuint shader = glCreateShader(type);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    return shader;
}

} // namespace

int main(int argc, char** argv) {
    // A missing argument takes its default; text that is not a number becomes 0 through atoi and
    // is refused below.
    const int width = argc > 1 ? std::atoi(argv[1]) : 720;
    const int height = argc > 2 ? std::atoi(argv[2]) : 1560;
    const int frames = argc > 3 ? std::atoi(argv[3]) : 30;
    if (width <= 0 || height <= 0 || frames <= 0) {
        std::fprintf(stderr, "usage: sinkshot_render_anchor WIDTH HEIGHT FRAMES\n");
        return 2;
    }
    if (!MakeContext()) {
        std::fprintf(stderr, "render anchor: no offscreen OpenGL ES 3 context\n");
        return 1;
    }
    // Both share one size and the RGBA8 format, because a multisampled blit in OpenGL ES 3 needs
    // matching formats and rectangles.
    const GLuint drawn = Framebuffer(width, height, 4), resolved = Framebuffer(width, height, 0);
    if (!drawn || !resolved) {
        std::fprintf(stderr, "render anchor: no framebuffer of %dx%d\n", width, height);
        return 1;
    }
    const GLuint program = glCreateProgram();
    glAttachShader(program, Shader(GL_VERTEX_SHADER, "#version 300 es\nin vec2 position;\n"
                                                     "void main() { gl_Position = vec4(position, 0.0, 1.0); }\n"));
    glAttachShader(program, Shader(GL_FRAGMENT_SHADER, "#version 300 es\nprecision mediump float;\nout vec4 colour;\n"
                                                       "void main() { colour = vec4(0.16, 0.51, 0.9, 1.0); }\n"));
    // A bound location takes effect only at the next link, so this comes before glLinkProgram.
    // Index 0 is the one the vertex array feeds below.
    glBindAttribLocation(program, 0, "position");
    glLinkProgram(program);
    // Four corners in strip order: the first three make the lower left triangle, the last three
    // the upper right, together covering clip space from -1 to 1.
    const float quad[] = {-1, -1, 1, -1, -1, 1, 1, 1};
    GLuint array = 0, buffer = 0;
    glGenVertexArrays(1, &array);
    glBindVertexArray(array);
    glGenBuffers(1, &buffer);
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    glBufferData(GL_ARRAY_BUFFER, sizeof quad, quad, GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, nullptr);
    glUseProgram(program);
    // The cast comes first so that the product is worked out in size_t, not int. A 720x1560 frame
    // takes 4,492,800 bytes.
    std::vector<unsigned char> pixels(static_cast<size_t>(width) * height * 4);
    for (int i = 0; i < frames; ++i) {
        // Bound anew each time, since the previous pass ends with `resolved` bound for both
        // drawing and reading.
        glBindFramebuffer(GL_FRAMEBUFFER, drawn);
        glViewport(0, 0, width, height);
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
        glBindFramebuffer(GL_READ_FRAMEBUFFER, drawn);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, resolved);
        // glReadPixels cannot read a multisampled framebuffer, so the samples are resolved into
        // the plain one first.
        glBlitFramebuffer(0, 0, width, height, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
        glBindFramebuffer(GL_READ_FRAMEBUFFER, resolved);
        // Reading into client memory waits for the drawing to finish, so each pass includes its
        // frame's whole work.
        glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    }
    return 0;
}
