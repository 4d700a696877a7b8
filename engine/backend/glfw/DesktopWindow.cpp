/*
 * Opens one GLFW window with its GL context and turns GLFW's C callbacks into calls on the
 * engine's input, text field and audio objects. Open stores this object in the window's user
 * pointer, and the static callbacks that need the object get it back through From. They run inside
 * PollEvents and WaitEvents, so input is queued and flags change only while the main loop pumps
 * events. Mouse positions go through the letterbox last given to SetLetterbox, so the loop has to
 * keep it in step with the framebuffer. The other calls on the window need an Open that returned
 * true.
 */
#include "engine/backend/glfw/DesktopWindow.h"

#include "engine/audio/AudioDevice.h"
#include "engine/backend/glfw/WindowHints.h"
#include "engine/input/Input.h"
#include "engine/text/Utf8.h"
#include "engine/ui/InputField.h"

#include <algorithm>
#include <cstdio>

namespace engine::backend {

namespace {
void OnError(int code, const char* description) { std::fprintf(stderr, "window: %s (%d)\n", description, code); }

void FitToWorkArea(int& width, int& height) {
    GLFWmonitor* monitor = glfwGetPrimaryMonitor();
    if (!monitor) return;
    int x = 0, y = 0, w = 0, h = 0;
    glfwGetMonitorWorkarea(monitor, &x, &y, &w, &h);
    float sx = 1.0f, sy = 1.0f;
    glfwGetMonitorContentScale(monitor, &sx, &sy);
    // Window sizes are scaled by the content scale (GLFW_SCALE_TO_MONITOR); leave room
    // for the title bar.
    const float room = static_cast<float>(h) * 0.9f / std::max(sy, 1.0f);
    // An empty work area says nothing about the screen, so the size asked for is kept.
    if (h <= 0 || static_cast<float>(height) <= room) return;
    const float shrink = room / static_cast<float>(height);
    width = std::max(1, static_cast<int>(static_cast<float>(width) * shrink));
    height = std::max(1, static_cast<int>(room));
}
} // namespace

// Also runs after a failed Open, so each step checks how far that got. The window goes first,
// because glfwTerminate ends the library that destroys it.
DesktopWindow::~DesktopWindow() {
    if (window) glfwDestroyWindow(window);
    if (glfwStarted) glfwTerminate();
}

bool DesktopWindow::Open(const std::string& title, int width, int height, bool fitScreen) {
    // GLFW accepts the error callback before glfwInit, so a failing init is reported through it
    // too.
    glfwSetErrorCallback(OnError);
    if (!glfwInit()) {
        std::fprintf(stderr, "window: no display to open a window on (is DISPLAY set?)\n");
        return false;
    }
    // Set before anything else can fail, so that the destructor ends GLFW even when no window is
    // made.
    glfwStarted = true;
    if (fitScreen) FitToWorkArea(width, height);
    // Hints apply to windows created after them, so this has to come before glfwCreateWindow.
    HintGameWindow();
    window = glfwCreateWindow(width, height, title.c_str(), nullptr, nullptr);
    if (!window) {
        std::fprintf(stderr, "window: cannot create an OpenGL ES 3 window\n");
        return false;
    }
    glfwMakeContextCurrent(window);
    // Acts on the current context, hence after glfwMakeContextCurrent. With an interval of 1, Swap
    // waits for the display, which paces the main loop.
    glfwSwapInterval(1);
    // Stored before the callbacks are set, since From reads it in them.
    glfwSetWindowUserPointer(window, this);
    glfwSetCursorPosCallback(window, OnCursor);
    glfwSetMouseButtonCallback(window, OnButton);
    glfwSetCharCallback(window, OnChar);
    glfwSetKeyCallback(window, OnKey);
    glfwSetWindowIconifyCallback(window, OnIconify);
    glfwSetWindowRefreshCallback(window, OnRefresh);
    return true;
}

bool DesktopWindow::ShouldClose() const { return glfwWindowShouldClose(window); }
void DesktopWindow::PollEvents() { glfwPollEvents(); }
void DesktopWindow::WaitEvents(double timeoutSeconds) { glfwWaitEventsTimeout(timeoutSeconds); }
void DesktopWindow::Swap() { glfwSwapBuffers(window); }
void DesktopWindow::FramebufferSize(int& width, int& height) const { glfwGetFramebufferSize(window, &width, &height); }

DesktopWindow* DesktopWindow::From(GLFWwindow* w) { return static_cast<DesktopWindow*>(glfwGetWindowUserPointer(w)); }

// The cursor comes in window coordinates while the canvas is laid out in framebuffer pixels. The
// two sizes differ on some scaled displays, so the letterbox gets both.
Vec2 DesktopWindow::ToReference(double x, double y) const {
    int ww = 0, wh = 0, fw = 0, fh = 0;
    glfwGetWindowSize(window, &ww, &wh);
    glfwGetFramebufferSize(window, &fw, &fh);
    return letterbox.WindowToReference({static_cast<float>(x), static_cast<float>(y)},
                                       {static_cast<float>(ww), static_cast<float>(wh)},
                                       {static_cast<float>(fw), static_cast<float>(fh)});
}

void DesktopWindow::OnCursor(GLFWwindow* w, double x, double y) {
    // The mouse acts as a finger: only a drag moves the pointer, so hovering over the
    // field never turns the cannon (the browser build does the same).
    if (glfwGetMouseButton(w, GLFW_MOUSE_BUTTON_LEFT) != GLFW_PRESS) return;
    Input::QueueMouseMove(From(w)->ToReference(x, y));
}

// GLFW's button event carries no position, so the cursor is asked for here. Press and release both
// queue a point, which also covers a click without any drag.
void DesktopWindow::OnButton(GLFWwindow* w, int button, int action, int) {
    if (button != GLFW_MOUSE_BUTTON_LEFT) return;
    double x = 0, y = 0;
    glfwGetCursorPos(w, &x, &y);
    const Vec2 p = From(w)->ToReference(x, y);
    if (action == GLFW_PRESS) Input::QueueMouseDown(p);
    if (action == GLFW_RELEASE) Input::QueueMouseUp(p);
}

// Receives text after the keyboard layout has been applied; keys that type nothing, such as
// Backspace, come through OnKey. Without a focused field the character is dropped.
void DesktopWindow::OnChar(GLFWwindow*, unsigned int codepoint) {
    if (InputField* field = InputField::Focused()) field->TypeCharacter(EncodeUtf8(codepoint));
}

void DesktopWindow::OnKey(GLFWwindow* w, int key, int, int action, int) {
    // Repeats pass, so a held Backspace goes on deleting.
    if (action != GLFW_PRESS && action != GLFW_REPEAT) return;
    InputField* field = InputField::Focused();
    if (key == GLFW_KEY_BACKSPACE && field) field->Backspace();
    if ((key == GLFW_KEY_ENTER || key == GLFW_KEY_KP_ENTER) && field) field->SetFocused(false);
    // Only the first press counts: a held Escape that has just left a field would otherwise close
    // the window on its next repeat.
    if (key == GLFW_KEY_ESCAPE && action == GLFW_PRESS) {
        // Escape leaves a text field first, as on a phone's keyboard; otherwise it closes.
        if (field)
            field->SetFocused(false);
        else
            glfwSetWindowShouldClose(w, GLFW_TRUE);
    }
}

// Only raises a flag, so several requests between two frames lead to one redraw.
void DesktopWindow::OnRefresh(GLFWwindow* w) { From(w)->refresh = true; }

void DesktopWindow::OnIconify(GLFWwindow* w, int iconifiedNow) {
    DesktopWindow* self = From(w);
    // Recorded before the audio check, because the main loop reads it in runs without sound too.
    self->iconified = iconifiedNow == GLFW_TRUE;
    if (!self->audio) return;
    if (self->iconified)
        self->audio->Pause();
    else
        self->audio->Resume();
}

} // namespace engine::backend
