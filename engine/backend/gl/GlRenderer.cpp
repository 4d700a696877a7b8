#include "engine/backend/gl/GlRenderer.h"

#include "engine/backend/gl/FrameCheck.h"
#include "engine/backend/gl/FrameSignature.h"
#include "engine/backend/gl/FrameTarget.h"
#include "engine/backend/gl/RenderContext.h"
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
#include <cstdio>
#include <vector>

// Sections: set-up | one frame | the picture under a covering screen | the kept frame |
// pictures.

namespace engine::backend {

// --- set-up ----------------------------------------------------------------------------

GlRenderer::GlRenderer()
    : context(std::make_unique<RenderContext>()), world(std::make_unique<WorldPass>()), ui(std::make_unique<UiPass>()),
      signature(std::make_unique<FrameSignature>()), kept(std::make_unique<FrameTarget>()),
      frozen(std::make_unique<FrameTarget>()), frozenSamples(std::make_unique<FrameTarget>()) {
    if (FrameCheck::Available && FrameCheck::Asked()) check = std::make_unique<FrameCheck>();
}

GlRenderer::~GlRenderer() = default;

bool GlRenderer::Init(const ProgramCache* cache) {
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
    FrameLook look;
    signature->Take(SceneManager::Active(), Camera::Main(), *context, look);
    frozenValid = false;
    Layers layers = Layers::All;
    if (look.Covered) {
        GLint samples = 0;
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        glGetIntegerv(GL_SAMPLES, &samples);
        if (Freeze(samples)) layers = Layers::Over;
        frozenSetup = look.Setup;
    }
    DrawFrame(framebuffer, nullptr, layers);
    keptCurrent = false;
    shownValid = false;
}

void GlRenderer::DrawFrame(unsigned framebuffer, const PixelRect* area, Layers layers) {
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
    // The world spans a landscape window's width; the screens keep to the canvas.
    const Letterbox& box = c.Box;
    glViewport(box.WorldX, box.Y, box.WorldWidth, box.Height);
    c.Scissor(box.WorldX, box.Y, box.WorldWidth, box.Height);
    c.BeginFrame();
    // The picture stands for the world, the backdrop in it: drawn as it is, a copy.
    if (layers == Layers::Over) DrawTexture(frozen->ColorTexture(), Vec4(1.0f));
    glDisable(GL_CULL_FACE);

    if (const Scene* scene = SceneManager::Active()) {
        if (layers != Layers::Over) {
            world->Draw(*scene, Camera::Main(), c);
            // Handing the world to the driver now lets a driver that draws on threads of
            // its own (a software one) draw it while the screens are laid out and batched.
            glFlush();
        }
        glViewport(box.X, box.Y, box.Width, box.Height);
        c.Scissor(box.X, box.Y, box.Width, box.Height);
        // Under a covering screen: the screens before it in the picture, it and those after
        // it over the picture.
        const std::vector<const SceneObject*>& canvases = signature->Canvases();
        const size_t first = layers == Layers::Over ? signature->CoverFirst() : 0;
        const size_t last = layers == Layers::Under ? signature->CoverFirst() : canvases.size();
        ui->Draw(canvases.data() + first, last - first, layers == Layers::Over ? signature->Backdrop() : nullptr, c);
    }
    glDisable(GL_SCISSOR_TEST);
}

// --- the picture under a covering screen -------------------------------------------------

void GlRenderer::DrawTexture(unsigned texture, const Vec4& color) {
    RenderContext& c = *context;
    c.State.Forget();
    c.State.SetDepthTest(false);
    // The unit square over the viewport: x and y from [0, 1] to [-1, 1].
    c.BeginBatch(Mat4(2, 0, 0, 0, 0, 2, 0, 0, 0, 0, 1, 0, -1, -1, 0, 1));
    c.Batch.SetTexture(texture);
    // The corners in the batch's order, each its own texture coordinate: row 0 of a
    // framebuffer's texture is its bottom.
    BatchVertex quad[4];
    for (int i = 0; i < 4; ++i) {
        const Vec2 corner{static_cast<float>((i + 1) / 2 % 2), static_cast<float>(i / 2)};
        quad[i] = {Vec3(corner, 0.0f), corner, color, Vec4(static_cast<float>(ShapeMode::Texture), 0, 0, 0)};
    }
    c.Batch.Quad(quad);
    c.Batch.Flush();
}

bool GlRenderer::Freeze(int samples) {
    RenderContext& c = *context;
    const Letterbox box = c.Box;
    const int width = c.FramebufferWidth, height = c.FramebufferHeight;
    const auto scaled = [](int pixels) { return std::max(1, static_cast<int>(std::lround(pixels * PictureScale))); };
    // The world's view, from its lower-left corner, at the picture's scale.
    Letterbox small;
    small.Scale = box.Scale * PictureScale;
    small.WorldWidth = scaled(box.WorldWidth);
    small.Height = scaled(box.Height);
    small.X = box.Wide() ? static_cast<int>(std::lround((box.X - box.WorldX) * PictureScale)) : 0;
    small.Width = box.Wide() ? scaled(box.Width) : small.WorldWidth;
    const bool multisampled = samples > 0;
    if (!frozen->Ensure(small.WorldWidth, small.Height, 0, !multisampled)) return false;
    if (multisampled && !frozenSamples->Ensure(small.WorldWidth, small.Height, samples, true)) return false;

    c.Box = small;
    c.FramebufferWidth = small.WorldWidth;
    c.FramebufferHeight = small.Height;
    DrawFrame(multisampled ? frozenSamples->Framebuffer() : frozen->Framebuffer(), nullptr, Layers::Under);
    // The backdrop over it, as the screen would draw it: the frames over the picture need
    // not.
    const Vec4 backdrop = signature->BackdropColor();
    if (backdrop.w > 0.0f) {
        glViewport(0, 0, small.WorldWidth, small.Height);
        DrawTexture(c.White.Id, backdrop);
    }
    c.Box = box;
    c.FramebufferWidth = width;
    c.FramebufferHeight = height;
    if (multisampled) frozenSamples->CopyTo(frozen->Framebuffer());
    frozenColor = backdrop;
    frozenValid = true;
    return true;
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

bool GlRenderer::DrawKept(const FrameDamage& damage, bool covered, int samples) {
    if (covered && !frozenValid) {
        if (!Freeze(samples)) return false;
        frozenSetup = next.Setup;
        frozeNow = true;
        // Every frame of the screen, this one too, is drawn over the same picture.
    }
    const Layers layers = covered ? Layers::Over : Layers::All;
    if (damage.What == FrameDamage::Kind::Region && !frozeNow) {
        const PixelRect area = ToPixels(damage.Region);
        DrawFrame(kept->Framebuffer(), &area, layers);
    } else {
        DrawFrame(kept->Framebuffer(), nullptr, layers);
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
    if (frozenValid && !next.Covered) {
        frozen->Release();
        frozenSamples->Release();
    }
    // A window of another size (the world's view has changed) or another backdrop takes
    // the picture again.
    if (frozenValid && (!next.Covered || next.Setup != frozenSetup || signature->BackdropColor() != frozenColor))
        frozenValid = false;
    frozeNow = false;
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
            drawnKept = DrawKept(damage, next.Covered, samples);
        } else {
            keptFailed = true;
            char message[120];
            std::snprintf(message, sizeof message,
                          "renderer: no framebuffer of %dx%d with %d samples; frames are drawn whole into the window",
                          framebufferWidth, framebufferHeight, samples);
            Log::Warning(message);
        }
    }
    if (drawnKept) {
        kept->CopyTo(0);
        keptCurrent = true;
    } else {
        DrawFrame(0, nullptr, Layers::All);
        keptCurrent = false;
        frozenValid = false;
    }
    lastWhole = whole || frozeNow;
    std::swap(shown, next);
    shownValid = true;
    if (FrameCheck::Available && check && keptCurrent) Check(true);
    return true;
}

void GlRenderer::Check(bool drawn) {
    // What the frame would look like drawn whole: over the picture while a covering screen
    // is shown, as this frame draws it.
    const Layers layers = frozenValid ? Layers::Over : Layers::All;
    FrameCheck::Drawn kind = FrameCheck::Drawn::Nothing;
    if (drawn) kind = lastWhole ? FrameCheck::Drawn::Whole : FrameCheck::Drawn::Part;
    check->Compare(*kept, kind, [&](unsigned framebuffer) { DrawFrame(framebuffer, nullptr, layers); });
    // The picture was taken from this very frame's world: the frame over it must look as
    // the live world with its backdrop drawn over it does, within the picture's softness.
    if (frozeNow) check->CompareLive(*kept, [&](unsigned framebuffer) { DrawFrame(framebuffer, nullptr, Layers::All); });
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
        // With a height of 3, output row 0 is read from source row 2.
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
