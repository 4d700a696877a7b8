// WindowHints: the window and framebuffer the game asks GLFW for: an OpenGL ES 3.0
// context made through EGL and a 24-bit depth buffer, without multisampling: a software
// driver takes about as long again to make a multisampled window as a plain one, before
// the first frame can show. The game's first frame is drawn straight into the window;
// from the second on, frames are multisampled in the renderer's own framebuffer
// (FrameSamples) and resolved into the window. Shared with the minimal-window benchmark,
// so that its window costs what the game's own framebuffer costs.
#pragma once

#define GLFW_INCLUDE_NONE
#include <GLFW/glfw3.h>

namespace engine::backend {

// Samples per pixel of the frames after the first.
inline constexpr int FrameSamples = 4;

// Resets GLFW's hints and sets the game's.
inline void HintGameWindow() {
    glfwDefaultWindowHints();
    glfwWindowHint(GLFW_CLIENT_API, GLFW_OPENGL_ES_API);
    glfwWindowHint(GLFW_CONTEXT_CREATION_API, GLFW_EGL_CONTEXT_API);
    glfwWindowHint(GLFW_CONTEXT_VERSION_MAJOR, 3);
    glfwWindowHint(GLFW_CONTEXT_VERSION_MINOR, 0);
    glfwWindowHint(GLFW_SCALE_TO_MONITOR, GLFW_TRUE);
    glfwWindowHint(GLFW_DEPTH_BITS, 24);
    glfwWindowHint(GLFW_SAMPLES, 0);
}

} // namespace engine::backend
