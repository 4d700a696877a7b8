// DesktopWindow: a GLFW window with an OpenGL ES 3 context made through EGL (so the same
// GL code as the browser runs, on Mesa's llvmpipe under Xvfb too). It turns the window's
// events into the engine's: mouse to Input in reference pixels (y up, bars removed),
// typed characters and Backspace to the focused input field, Escape to closing, and
// minimising to the audio device's Pause/Resume.
#pragma once

#include "engine/render/Letterbox.h"

#include <string>

struct GLFWwindow;

namespace engine {
class AudioDevice;
}

namespace engine::backend {

class DesktopWindow {
public:
    DesktopWindow() = default;
    ~DesktopWindow();
    DesktopWindow(const DesktopWindow&) = delete;
    DesktopWindow& operator=(const DesktopWindow&) = delete;

    // Opens the window and makes its context current. False (with a message) on failure.
    // With `fitScreen`, a window taller than the screen's work area shrinks to fit it,
    // keeping its aspect.
    bool Open(const std::string& title, int width, int height, bool fitScreen);
    bool ShouldClose() const;
    bool Iconified() const { return iconified; }
    void PollEvents();
    void WaitEvents(double timeoutSeconds);
    void Swap();
    void FramebufferSize(int& width, int& height) const;

    // What the input mapping needs to know of the last frame's canvas.
    void SetLetterbox(const Letterbox& box) { letterbox = box; }
    void SetAudio(AudioDevice* device) { audio = device; }
    // Whether the system asked for the window's contents again (uncovered, say) since
    // the last call: a frame that changed nothing must then be shown all the same.
    bool TakeRefresh() {
        const bool asked = refresh;
        refresh = false;
        return asked;
    }

private:
    static DesktopWindow* From(GLFWwindow* window);
    static void OnCursor(GLFWwindow* window, double x, double y);
    static void OnButton(GLFWwindow* window, int button, int action, int mods);
    static void OnChar(GLFWwindow* window, unsigned int codepoint);
    static void OnKey(GLFWwindow* window, int key, int scancode, int action, int mods);
    static void OnIconify(GLFWwindow* window, int iconifiedNow);
    static void OnRefresh(GLFWwindow* window);
    Vec2 ToReference(double x, double y) const;

    GLFWwindow* window = nullptr;
    bool glfwStarted = false;
    bool iconified = false;
    bool refresh = false;
    Letterbox letterbox;
    AudioDevice* audio = nullptr;
};

} // namespace engine::backend
