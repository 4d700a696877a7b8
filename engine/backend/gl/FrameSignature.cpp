/*
 * Reduces what a frame would show to hashes, so that two frames can be compared without drawing
 * them. Take fills the look: one hash for the setup, one for the whole world, and one with a
 * screen box for each UI object that draws, in drawing order. World carries a single running hash
 * through its recursion, while Screen starts a new one per object and hands its state down by
 * value. Along the way Take finds the canvas that covers the world, and SeeBackdrop looks for the
 * plain colour at its bottom. A property that affects the picture but is not added here can change
 * without any hash changing.
 */
#include "engine/backend/gl/FrameSignature.h"

#include "engine/backend/gl/RenderContext.h"
#include "engine/core/KeyedSort.h"
#include "engine/core/Scene.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/render/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/ColorConvert.h"
#include "engine/render/ClipPose.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleEffect.h"
#include "engine/render/SurfaceBlob.h"
#include "engine/render/ParticleSimulator.h"
#include "engine/render/TrailRenderer.h"
#include "engine/render/WorldText.h"
#include "engine/text/DisplayFont.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string_view>
#include <type_traits>

// Sections: the digest | the world | the screens | the frame.

namespace engine::backend {

// --- the digest ------------------------------------------------------------------------

namespace {
// FNV-1a over the bytes of plain values; strings by their characters and length.
struct Digest {
    // The standard 64-bit offset basis. World starts from a hash of its own instead, to carry on
    // where the last object left off.
    uint64_t Value = 14695981039346656037ull;

    void Bytes(const void* data, size_t size) {
        const auto* p = static_cast<const unsigned char*>(data);
        for (size_t i = 0; i < size; ++i) {
            Value ^= p[i];
            Value *= 1099511628211ull;
        }
    }
    // Hashes the raw bytes of the value, so a type with padding must not come here: its stray
    // bytes could differ between equal values. Floats count by their bits (0.0 and -0.0 differ),
    // and pointers by their address.
    template <typename T> void Add(const T& value) {
        static_assert(std::is_trivially_copyable_v<T>);
        Bytes(&value, sizeof(T));
    }
    void Add(std::string_view text) {
        // The length keeps neighbouring strings apart: "ab" then "c" would otherwise hash like "a"
        // then "bc".
        Add(text.size());
        Bytes(text.data(), text.size());
    }
    void Add(const std::string& text) { Add(std::string_view(text)); }
    // The keys are runs of plain values without padding.
    void Add(const Gradient& gradient) {
        static_assert(sizeof(GradientColorKey) == sizeof(Color32) + sizeof(float) &&
                      sizeof(GradientAlphaKey) == 2 * sizeof(float));
        Add(gradient.ColorKeys.size());
        Bytes(gradient.ColorKeys.data(), gradient.ColorKeys.size() * sizeof(GradientColorKey));
        Add(gradient.AlphaKeys.size());
        Bytes(gradient.AlphaKeys.data(), gradient.AlphaKeys.size() * sizeof(GradientAlphaKey));
    }
    void Add(const ClipPose& pose) {
        // Added field by field, so that padding between the fields stays out of the hash.
        Add(pose.Visible);
        Add(pose.Alpha);
        Add(pose.Scale);
        Add(pose.Rise);
    }
};

GLuint TextureId(RenderContext& context, const std::string& path, bool repeat) {
    if (path.empty()) return 0;
    const Texture* texture = context.Textures.Get(path, repeat);
    // No path and no texture both give 0. When the id for a path changes, the hash of its user
    // changes with it.
    return texture ? texture->Id : 0;
}
} // namespace

// --- the world -------------------------------------------------------------------------

void FrameSignature::World(const SceneObject& object, uint64_t& hash, RenderContext& context) {
    // Leaves the hash as it was and skips the children too, so changes below a switched-off object
    // go unseen until it is switched on.
    if (!object.ActiveSelf() || object.IsRemoved()) return;
    Digest d{hash};
    // Added even for an object that draws nothing itself, so moving an empty one changes the
    // world's hash too.
    d.Add(object.transform.WorldMatrix());
    if (const auto* animator = object.GetComponent<Animator>(); animator && animator->Enabled) {
        const ClipPose pose = ClipPose::Of(animator);
        d.Add(pose);
        // The pose was added first, so hiding the object changes the hash once; after that neither
        // its other components nor its children count.
        if (!pose.Visible) {
            hash = d.Value;
            return;
        }
    }
    if (const auto* l = object.GetComponent<Light>(); l && l->Enabled) {
        d.Add(l->Direction);
        d.Add(l->Color);
        d.Add(l->Ambient);
    }
    if (const auto* mesh = object.GetComponent<MeshRenderer>(); mesh && mesh->Enabled) {
        const Material& m = mesh->MaterialInstance;
        d.Add(mesh->Mesh);
        d.Add(m.Color);
        d.Add(TextureId(context, m.TexturePath, true));
        d.Add(m.TextureOffset);
        d.Add(m.TextureScale);
        d.Add(m.Unlit);
    }
    if (const auto* line = object.GetComponent<LineRenderer>(); line && line->Enabled && line->DrawnPointCount() >= 2) {
        const int count = line->DrawnPointCount();
        d.Add(count);
        // Hashes the points that are drawn, not the whole of Positions, which must hold at least
        // count of them.
        d.Bytes(line->Positions.data(), sizeof(Vec3) * static_cast<size_t>(count));
        d.Add(line->ColorGradient);
        d.Add(line->Width);
    }
    // While a trail has two samples or more, the world's hash moves on whenever the game time
    // does.
    if (const auto* trail = object.GetComponent<TrailRenderer>(); trail && trail->Enabled && trail->Samples().size() >= 2) {
        // Its ribbon fades by the samples' age.
        d.Add(Time::GameTime());
        d.Add(trail->Samples().size());
        for (const auto& s : trail->Samples()) {
            d.Add(s.Position);
            d.Add(s.Time);
        }
        d.Add(trail->ColorGradient);
        d.Add(trail->Time);
        d.Add(trail->Width);
    }
    if (const auto* effect = object.GetComponent<ParticleEffect>(); effect && effect->Enabled && effect->PlayCount() > 0) {
        const double age = Time::GameTime() - effect->LastPlayTime();
        // A burst that is over adds nothing, so the hash settles again. With a duration of 2 s,
        // ages from 0 to just under 2 count; a looping effect counts at any age from 0 up.
        if (age >= 0.0 && (effect->Loop || age < BurstDuration(effect->Preset))) {
            d.Add(age);
            d.Add(effect->Preset);
            d.Add(effect->Seed());
            d.Add(effect->Loop);
            d.Add(effect->Size);
            d.Add(effect->Tint);
        }
    }
    if (const auto* blob = object.GetComponent<SurfaceBlob>(); blob && blob->Enabled && blob->Color.a > 0) {
        d.Add(blob->Radius);
        d.Add(blob->Color);
    }
    if (const auto* text = object.GetComponent<WorldText>(); text && text->Enabled && !text->Text.empty()) {
        d.Add(text->Text);
        d.Add(text->Color);
        d.Add(text->Size);
    }
    // Written back before the children are visited, since each of them continues from this
    // reference and leaves its own result in it. The hash therefore depends on the order of the
    // children.
    hash = d.Value;
    for (const auto& child : object.Children()) World(*child, hash, context);
}

// --- the screens -----------------------------------------------------------------------

void FrameSignature::Screen(const SceneObject& object, State state, RenderContext& context, FrameLook& look) {
    if (!object.ActiveSelf() || object.IsRemoved()) return;
    const auto* rectTransform = object.GetComponent<RectTransform>();
    // An object without a RectTransform adds no item, but its children are still visited.
    const Rect rect = rectTransform ? rectTransform->WorldRect() : Rect{};

    if (!state.Enter(object, rect)) return; // the same poses as UiPass's

    if (rectTransform) {
        // A digest of its own per object, so that a change can be traced to one item and its box.
        Digest d;
        bool draws = false;
        float margin = 0.0f;
        d.Add(rect.Min);
        d.Add(rect.Max);
        d.Add(state.Scale);
        d.Add(state.Offset);
        d.Add(state.Alpha);
        d.Add(state.Shade);
        const auto* slider = object.GetComponent<Slider>();
        const auto* image = object.GetComponent<Image>();
        if (image && image->Enabled) {
            draws = true;
            d.Add(image->Color);
            d.Add(image->Type);
            d.Add(image->Fill);
            d.Add(image->FillAmount());
            d.Add(image->CornerRadius);
            d.Add(image->PreserveAspect);
            d.Add(image->Gradient);
            d.Add(image->GradientBottom);
            d.Add(image->GradientPower);
            d.Add(TextureId(context, image->SpritePath, false));
            // Hashed beside the id, so that the item changes when the flag flips even if the id
            // stays the same.
            d.Add(!image->SpritePath.empty() && context.Textures.Pending(image->SpritePath));
            // The share counts for the one object that a slider above it named as its fill; others
            // add a constant 1.
            d.Add(&object == state.SliderFill ? state.FillShare : 1.0f);
        }
        if (slider && slider->Enabled) {
            draws = true;
            d.Add(slider->NormalizedValue());
            d.Add(slider->FillColor);
            const SceneObject* fill = slider->FillObject();
            if (fill && fill->GetComponent<Image>()) {
                // Set in this call's copy of the state, so it reaches the objects below the slider
                // and no siblings. The object's own image was hashed before this.
                state.SliderFill = fill;
                state.FillShare = slider->NormalizedValue();
            }
        }
        const auto* field = object.GetComponent<InputField>();
        const auto* text = object.GetComponent<Text>();
        if (field && field->Enabled) {
            draws = true;
            d.Add(field->GetText());
            d.Add(field->Placeholder);
            // UiPass's blink: shown in the first 0.55 s of each second.
            const double time = Time::GameTime();
            // At 12.3 s the fraction 0.3 shows the caret, at 12.7 s it is hidden. A focused field
            // thus changes its hash twice a second, and an unfocused one not at all on this
            // account.
            const bool caret = field->IsFocused() && time - std::floor(time) < 0.55;
            d.Add(caret);
            margin = rect.Size().y * 0.45f;
        }
        if (text && text->Enabled && (!text->text.empty() || (field && field->Enabled))) {
            draws = true;
            d.Add(text->text);
            d.Add(text->Color);
            d.Add(text->FontSize);
            d.Add(text->Align);
            d.Add(text->Outline);
            d.Add(text->ShrinkToFit);
            d.Add(text->MinFontSize);
            // An object with both a field and a text takes the larger of the two margins.
            margin = std::max(margin, text->FontSize);
        }
        if (draws) {
            // The rect after the inherited scale and offset: a corner at (10, 20) with scale 2 and
            // offset (5, 5) lands on (25, 45).
            ScreenArea bound{rect.Min * state.Scale + state.Offset, rect.Max * state.Scale + state.Offset};
            // Must come before the padding below, which would make an object seem to reach further
            // than its picture does.
            if (seeking) SeeBackdrop(object, image, state, bound, context);
            const float pad = margin * TextMargin * state.Scale;
            bound.Min -= Vec2(pad);
            bound.Max += Vec2(pad);
            look.Items.push_back({d.Value, bound});
        }
    }
    for (const auto& child : object.Children()) Screen(*child, state, context, look);
}

void FrameSignature::SeeBackdrop(const SceneObject& object, const Image* image, const State& state,
                                 const ScreenArea& area, const RenderContext& context) {
    // Cleared before any test, so that just the first drawing object of the covering canvas is
    // considered: a later one would lie over something else.
    seeking = false;
    // Only a plain, square-cornered colour blends in as one colour; whatever else the
    // object draws (a text) is drawn over the picture after it, as it would be.
    if (!image || !image->Enabled || !image->SpritePath.empty() || image->Gradient || image->CornerRadius > 0.0f ||
        image->FillAmount() < 1.0f)
        return;
    // It must reach past every side of its view, where the scissor hides its smoothed
    // edges.
    const Letterbox& box = context.Box;
    // Not a point: x is the left limit of the view and y the right one.
    const Vec2 across = box.Wide() ? box.WorldSpan() : Vec2(0.0f, engine::Screen::Width());
    if (area.Min.x > across.x || area.Max.x < across.y || area.Min.y > 0.0f || area.Max.y < engine::Screen::Height())
        return;
    const Vec4 color = ToColor(image->Color);
    // A fully transparent colour leaves the backdrop null.
    if (color.w * state.Alpha <= 0.0f) return;
    backdrop = &object;
    // Shade darkens the colour and Alpha thins it: (1, 0.5, 0, 1) with both at 0.5 becomes (0.5,
    // 0.25, 0, 0.5).
    backdropColor = {color.x * state.Shade, color.y * state.Shade, color.z * state.Shade, color.w * state.Alpha};
}

// --- the frame -------------------------------------------------------------------------

void FrameSignature::Take(const Scene* scene, const Camera* camera, RenderContext& context, FrameLook& look) {
    look.Items.clear();
    look.Covered = false;
    Digest setup;
    setup.Add(context.FramebufferWidth);
    setup.Add(context.FramebufferHeight);
    setup.Add(context.Box);
    setup.Add(engine::Screen::Width());
    setup.Add(engine::Screen::Height());
    // The face counts by its address, so switching to another face object changes the setup.
    setup.Add(DisplayFont::Get().get());
    // Stored already here for the return without a scene; the end of the method replaces it once
    // the canvases have been added.
    look.Setup = setup.Value;
    look.World = 0;
    canvases.clear();
    coverFirst = 0;
    backdrop = nullptr;
    backdropColor = Vec4(0.0f);
    if (!scene) return;

    Digest world;
    if (camera) {
        const Transform& t = camera->GetTransform();
        world.Add(t.WorldPosition());
        world.Add(t.WorldRotation());
        world.Add(camera->FieldOfView);
        world.Add(camera->NearClip);
        world.Add(camera->FarClip);
        world.Add(camera->Background);
    }
    // Without a camera the roots are not walked, and the world's hash holds this flag alone.
    world.Add(camera != nullptr);
    if (camera)
        for (const auto& root : scene->Roots())
            if (!root->GetComponent<Canvas>()) World(*root, world.Value, context);
    look.World = world.Value;

    // In the order UiPass draws them.
    for (const auto& root : scene->Roots())
        if (const auto* canvas = root->GetComponent<Canvas>(); canvas && canvas->Enabled && root->ActiveSelf())
            canvases.push_back(root.get());
    // Canvases of equal SortOrder keep the order of the scene's roots, which a sort that is not
    // stable could change from frame to frame.
    StableSortBy(canvases, [](const SceneObject* canvas) { return canvas->GetComponent<Canvas>()->SortOrder; });
    // One past the last canvas means that none covers the world.
    coverFirst = canvases.size();
    for (size_t i = 0; i < canvases.size(); ++i) {
        const SceneObject* canvas = canvases[i];
        const auto* c = canvas->GetComponent<Canvas>();
        // It covers the world only where it spans the world's whole view: beside the
        // column of a landscape window, the world shows as it is.
        if (c->CoversWorld && (!context.Box.Wide() || c->SpansWorld) && !look.Covered) {
            look.Covered = true;
            // The first canvas that qualifies wins; those before it in the order lie beneath the
            // cover.
            coverFirst = i;
            seeking = true;
        }
        // Where it is drawn across (the canvas or the world's whole view).
        setup.Add(c->SpansWorld);
        Screen(*canvas, State{}, context, look);
        // Ends the search if nothing in this canvas drew; otherwise the next canvas could supply
        // the backdrop.
        seeking = false;
    }
    look.Setup = setup.Value;
}

} // namespace engine::backend
