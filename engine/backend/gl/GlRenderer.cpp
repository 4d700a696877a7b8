#include "engine/backend/gl/GlRenderer.h"

#include "engine/backend/gl/FrameCheck.h"
#include "engine/backend/gl/FrameSignature.h"
#include "engine/backend/gl/FrameTarget.h"
#include "engine/backend/gl/RenderContext.h"
#include "engine/backend/gl/TextureCopy.h"
#include "engine/backend/gl/UiPass.h"
#include "engine/backend/gl/WorldPass.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"

#include <stb/stb_image_write.h>

#include <algorithm>
#include <cmath>
#include <vector>

// Sections: set-up | one frame | the kept frame | pictures.

namespace engine::backend {

// --- set-up ----------------------------------------------------------------------------

GlRenderer::GlRenderer()
    : context(std::make_unique<RenderContext>()), world(std::make_unique<WorldPass>()), ui(std::make_unique<UiPass>()),
      signature(std::make_unique<FrameSignature>()), kept(std::make_unique<FrameTarget>()),
      frozen(std::make_unique<FrameTarget>()), copy(std::make_unique<TextureCopy>()) {
    if (FrameCheck::Available && FrameCheck::Asked()) check = std::make_unique<FrameCheck>();
}

GlRenderer::~GlRenderer() = default;

bool GlRenderer::Init(const ProgramCache* cache) {
    programs = cache;
    ready = context->Init(cache);
    if (!ready) Log::Warning("renderer: the shaders do not build; only the background is drawn");
    return ready;
}

const Letterbox& GlRenderer::CurrentLetterbox() const { return context->Box; }

void GlRenderer::Prepare(int framebufferWidth, int framebufferHeight) {
    RenderContext& c = *context;
    c.FramebufferWidth = framebufferWidth;
    c.FramebufferHeight = framebufferHeight;
    c.Box = Letterbox::Fit(framebufferWidth, framebufferHeight, Screen::Width(), Screen::Height());
}

// --- one frame -------------------------------------------------------------------------

void GlRenderer::Render(int framebufferWidth, int framebufferHeight, unsigned framebuffer) {
    Prepare(framebufferWidth, framebufferHeight);
    DrawFrame(framebuffer, nullptr, WorldFrom::Live);
    keptCurrent = false;
    shownValid = false;
}

void GlRenderer::DrawFrame(unsigned framebuffer, const PixelRect* area, WorldFrom from) {
    RenderContext& c = *context;
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, c.FramebufferWidth, c.FramebufferHeight);
    if (area) {
        glEnable(GL_SCISSOR_TEST);
        glScissor(area->X, area->Y, area->Width, area->Height);
    } else {
        glDisable(GL_SCISSOR_TEST);
    }
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glDepthMask(GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    if (!ready || c.Box.Width <= 0 || c.Box.Height <= 0) {
        glDisable(GL_SCISSOR_TEST);
        return;
    }
    // Everything drawn from here on keeps to `area`: the passes scissor through
    // RenderContext::Scissor, which cuts to it.
    c.Clip = area ? RenderContext::Area{area->X, area->Y, area->Width, area->Height}
                  : RenderContext::Area{0, 0, c.FramebufferWidth, c.FramebufferHeight};
    glEnable(GL_SCISSOR_TEST);
    if (from == WorldFrom::Frozen) {
        c.Scissor(0, 0, c.FramebufferWidth, c.FramebufferHeight);
        copy->Draw(frozen->ColorTexture(), programs);
    }
    // After the copy, which sets GL state of its own: the frame starts by forgetting it.
    c.BeginFrame();
    // The world spans a landscape window's width; the screens keep to the canvas.
    glViewport(c.Box.WorldX, c.Box.Y, c.Box.WorldWidth, c.Box.Height);
    c.Scissor(c.Box.WorldX, c.Box.Y, c.Box.WorldWidth, c.Box.Height);
    glDisable(GL_CULL_FACE);

    if (const Scene* scene = SceneManager::Active()) {
        if (from != WorldFrom::Frozen) world->Draw(*scene, Camera::Main(), c);
        if (from == WorldFrom::WorldOnly) {
            glDisable(GL_SCISSOR_TEST);
            return;
        }
        // Handing the world to the driver now lets a driver that draws on threads of its
        // own (a software one) draw it while the screens are laid out and batched.
        glFlush();
        glViewport(c.Box.X, c.Box.Y, c.Box.Width, c.Box.Height);
        c.Scissor(c.Box.X, c.Box.Y, c.Box.Width, c.Box.Height);
        ui->Draw(*scene, c);
    }
    glDisable(GL_SCISSOR_TEST);
}

// --- the kept frame --------------------------------------------------------------------

GlRenderer::PixelRect GlRenderer::ToPixels(const ScreenArea& region) const {
    const Letterbox& box = context->Box;
    // Two pixels more on each side for the edges' smoothing and rounding.
    const int x0 = static_cast<int>(std::floor(static_cast<float>(box.X) + region.Min.x * box.Scale)) - 2;
    const int y0 = static_cast<int>(std::floor(static_cast<float>(box.Y) + region.Min.y * box.Scale)) - 2;
    const int x1 = static_cast<int>(std::ceil(static_cast<float>(box.X) + region.Max.x * box.Scale)) + 2;
    const int y1 = static_cast<int>(std::ceil(static_cast<float>(box.Y) + region.Max.y * box.Scale)) + 2;
    return {x0, y0, x1 - x0, y1 - y0};
}

bool GlRenderer::DrawKept(const FrameDamage& damage, bool covered) {
    RenderContext& c = *context;
    if (covered && !frozenValid) {
        if (!frozen->Ensure(c.FramebufferWidth, c.FramebufferHeight, 0, false, windowAlpha > 0)) return false;
        DrawFrame(kept->Framebuffer(), nullptr, WorldFrom::WorldOnly);
        kept->CopyTo(frozen->Framebuffer());
        frozenValid = true;
        // Every frame of the screen, this one too, is drawn over the same picture; its
        // first frame would otherwise differ from the next ones at the world's edges by
        // the rounding of the samples.
    }
    const WorldFrom from = covered ? WorldFrom::Frozen : WorldFrom::Live;
    if (damage.What == FrameDamage::Kind::Region) {
        const PixelRect area = ToPixels(damage.Region);
        DrawFrame(kept->Framebuffer(), &area, from);
    } else {
        DrawFrame(kept->Framebuffer(), nullptr, from);
    }
    return true;
}

bool GlRenderer::RenderChanges(int framebufferWidth, int framebufferHeight, int samples) {
    Prepare(framebufferWidth, framebufferHeight);
    signature->Take(SceneManager::Active(), Camera::Main(), *context, next);
    FrameDamage damage;
    if (shownValid) {
        const Letterbox& box = context->Box;
        const Vec2 across = box.WorldWidth > 0 ? box.WorldSpan() : Vec2(0.0f, Screen::Width());
        damage = FrameDamage::Between(shown, next, {{across.x, 0.0f}, {across.y, Screen::Height()}});
    }
    if (!next.Covered && frozenValid) {
        frozenValid = false;
        frozen->Release();
    }
    if (damage.What == FrameDamage::Kind::None) {
        if (FrameCheck::Available && check && keptCurrent) Check(false);
        return false;
    }
    const bool whole = damage.What == FrameDamage::Kind::Whole;
    if (damage.What == FrameDamage::Kind::Region && !keptCurrent) damage.What = FrameDamage::Kind::Whole;

    // Two whole frames in a row: the next is likely whole too, and a copy would only add
    // to it.
    const bool throughKept = samples > 0 || next.Covered || !whole || !lastWhole;
    bool drawnKept = false;
    if (throughKept && !keptFailed) {
        if (windowAlpha < 0) {
            glBindFramebuffer(GL_FRAMEBUFFER, 0);
            glGetIntegerv(GL_ALPHA_BITS, &windowAlpha);
        }
        if (kept->Ensure(framebufferWidth, framebufferHeight, samples, true, windowAlpha > 0)) {
            drawnKept = DrawKept(damage, next.Covered);
        } else {
            keptFailed = true;
            Log::Warning("renderer: no framebuffer of " + std::to_string(framebufferWidth) + "x" +
                         std::to_string(framebufferHeight) + " with " + std::to_string(samples) +
                         " samples; frames are drawn whole into the window");
        }
    }
    if (drawnKept) {
        kept->CopyTo(0);
        keptCurrent = true;
    } else {
        DrawFrame(0, nullptr, WorldFrom::Live);
        keptCurrent = false;
        frozenValid = false;
    }
    lastWhole = whole;
    std::swap(shown, next);
    shownValid = true;
    if (FrameCheck::Available && check && keptCurrent) Check(true);
    return true;
}

void GlRenderer::Check(bool drawn) {
    // What the frame would look like drawn whole: the world as this frame draws it (its
    // frozen picture while a covering screen is shown).
    const WorldFrom from = frozenValid ? WorldFrom::Frozen : WorldFrom::Live;
    FrameCheck::Drawn kind = FrameCheck::Drawn::Nothing;
    if (drawn) kind = lastWhole ? FrameCheck::Drawn::Whole : FrameCheck::Drawn::Part;
    check->Compare(*kept, kind, [&](unsigned framebuffer) { DrawFrame(framebuffer, nullptr, from); });
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

// --- pictures --------------------------------------------------------------------------

bool GlRenderer::ReadPixels(const std::string& pngPath) const {
    const int w = context->FramebufferWidth, h = context->FramebufferHeight;
    if (w <= 0 || h <= 0) return false;
    if (keptCurrent) {
        kept->CopyTo(0);
        glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    }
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
