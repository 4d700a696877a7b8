// WindowHints: the window and framebuffer the game asks GLFW for: an OpenGL ES 3.0
// context made through EGL, a 24-bit depth buffer, and multisampling (4 samples, or none
// where the driver offers no multisampled config). Shared with the minimal-window
// benchmark, so that its window costs what the game's own framebuffer costs.
#pragma once

#define GLFW_INCLUDE_NONE
#include <GLFW/glfw3.h>

namespace engine::backend {

// The sample counts tried in order when the window is made.
inline constexpr int WindowSampleChoices[] = {4, 0};

// Resets GLFW's hints and sets the game's, with `samples` samples per pixel.
inline void HintGameWindow(int samples) {
    glfwDefaultWindowHints();
    glfwWindowHint(GLFW_CLIENT_API, GLFW_OPENGL_ES_API);
    glfwWindowHint(GLFW_CONTEXT_CREATION_API, GLFW_EGL_CONTEXT_API);
    glfwWindowHint(GLFW_CONTEXT_VERSION_MAJOR, 3);
    glfwWindowHint(GLFW_CONTEXT_VERSION_MINOR, 0);
    glfwWindowHint(GLFW_SCALE_TO_MONITOR, GLFW_TRUE);
    glfwWindowHint(GLFW_DEPTH_BITS, 24);
    glfwWindowHint(GLFW_SAMPLES, samples);
}

} // namespace engine::backend
