// The yardstick of the desktop game's start: the least a program can do to show a frame
// in a window like the game's. It opens a GLFW window with an OpenGL ES 3 context of the
// game's size, asking for the game's framebuffer (engine/backend/glfw/WindowHints.h),
// clears it once, swaps, prints the line of engine/backend/glfw/FirstFrameReport.h and
// exits. tools/bench-desktop-start.sh times it beside the game.
//   sinkshot_minimal_window          the game's framebuffer (depth, no multisampling)
//   sinkshot_minimal_window --bare   GLFW's default framebuffer, for comparison
#include "engine/backend/Platform.h"
#include "engine/backend/glfw/FirstFrameReport.h"
#include "engine/backend/glfw/WindowHints.h"

#include <GLES3/gl3.h>

#include <cstdio>
#include <cstring>

int main(int argc, char** argv) {
    const bool bare = argc > 1 && std::strcmp(argv[1], "--bare") == 0;
    if (argc > 2 || (argc == 2 && !bare)) {
        std::fprintf(stderr, "usage: sinkshot_minimal_window [--bare]\n");
        return 2;
    }
    if (!glfwInit()) {
        std::fprintf(stderr, "minimal window: no display\n");
        return 1;
    }
    const engine::backend::WindowConfig config;
    GLFWwindow* window = nullptr;
    if (bare) {
        glfwWindowHint(GLFW_CLIENT_API, GLFW_OPENGL_ES_API);
        glfwWindowHint(GLFW_CONTEXT_CREATION_API, GLFW_EGL_CONTEXT_API);
        glfwWindowHint(GLFW_CONTEXT_VERSION_MAJOR, 3);
        window = glfwCreateWindow(config.Width, config.Height, config.Title.c_str(), nullptr, nullptr);
    } else {
        engine::backend::HintGameWindow();
        window = glfwCreateWindow(config.Width, config.Height, config.Title.c_str(), nullptr, nullptr);
    }
    if (!window) {
        std::fprintf(stderr, "minimal window: no OpenGL ES 3 window\n");
        glfwTerminate();
        return 1;
    }
    glfwMakeContextCurrent(window);
    glfwSwapInterval(1);
    glfwPollEvents();
    int width = 0, height = 0;
    glfwGetFramebufferSize(window, &width, &height);
    glViewport(0, 0, width, height);
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glfwSwapBuffers(window);
    engine::backend::ReportFirstFramePresented();
    glfwDestroyWindow(window);
    glfwTerminate();
    return 0;
}
