#include "engine/backend/gl/GlRenderer.h"

#include "engine/backend/gl/RenderContext.h"
#include "engine/backend/gl/UiPass.h"
#include "engine/backend/gl/WorldPass.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"

#include <stb/stb_image_write.h>

#include <vector>

namespace engine::backend {

GlRenderer::GlRenderer()
    : context(std::make_unique<RenderContext>()), world(std::make_unique<WorldPass>()), ui(std::make_unique<UiPass>()) {}

GlRenderer::~GlRenderer() = default;

bool GlRenderer::Init(const ProgramCache* programs) {
    ready = context->Init(programs);
    if (!ready) Log::Warning("renderer: the shaders do not build; only the background is drawn");
    return ready;
}

const Letterbox& GlRenderer::CurrentLetterbox() const { return context->Box; }

void GlRenderer::Render(int framebufferWidth, int framebufferHeight, unsigned framebuffer) {
    RenderContext& c = *context;
    c.FramebufferWidth = framebufferWidth;
    c.FramebufferHeight = framebufferHeight;
    c.Box = Letterbox::Fit(framebufferWidth, framebufferHeight, Screen::Width(), Screen::Height());

    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glDisable(GL_SCISSOR_TEST);
    glViewport(0, 0, framebufferWidth, framebufferHeight);
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glDepthMask(GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    if (!ready || c.Box.Width <= 0 || c.Box.Height <= 0) return;

    c.BeginFrame();
    // The world spans a landscape window's width; the screens keep to the canvas.
    glViewport(c.Box.WorldX, c.Box.Y, c.Box.WorldWidth, c.Box.Height);
    glEnable(GL_SCISSOR_TEST);
    glScissor(c.Box.WorldX, c.Box.Y, c.Box.WorldWidth, c.Box.Height);
    glDisable(GL_CULL_FACE);

    if (const Scene* scene = SceneManager::Active()) {
        world->Draw(*scene, Camera::Main(), c);
        // Handing the world to the driver now lets a driver that draws on threads of its
        // own (a software one) draw it while the screens are laid out and batched.
        glFlush();
        glViewport(c.Box.X, c.Box.Y, c.Box.Width, c.Box.Height);
        glScissor(c.Box.X, c.Box.Y, c.Box.Width, c.Box.Height);
        ui->Draw(*scene, c);
    }
    glDisable(GL_SCISSOR_TEST);
}

bool GlRenderer::ReadPixels(const std::string& pngPath) const {
    const int w = context->FramebufferWidth, h = context->FramebufferHeight;
    if (w <= 0 || h <= 0) return false;
    std::vector<unsigned char> pixels(static_cast<size_t>(w) * static_cast<size_t>(h) * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    return WritePngBottomUp(pngPath, w, h, pixels.data());
}

bool WritePngBottomUp(const std::string& path, int width, int height, const unsigned char* rgba) {
    const size_t row = static_cast<size_t>(width) * 4;
    std::vector<unsigned char> flipped(row * static_cast<size_t>(height));
    for (int y = 0; y < height; ++y) {
        const unsigned char* src = rgba + row * static_cast<size_t>(height - 1 - y);
        unsigned char* dst = flipped.data() + row * static_cast<size_t>(y);
        for (size_t i = 0; i < row; i += 4) {
            dst[i] = src[i];
            dst[i + 1] = src[i + 1];
            dst[i + 2] = src[i + 2];
            dst[i + 3] = 255; // the window is opaque; blending leaves partial alpha behind
        }
    }
    if (!stbi_write_png(path.c_str(), width, height, 4, flipped.data(), static_cast<int>(row))) {
        Log::Warning("renderer: cannot write " + path);
        return false;
    }
    return true;
}

} // namespace engine::backend
