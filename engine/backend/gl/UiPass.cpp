/*
 * Draws UI canvases by walking each tree of objects, parent before children, and turning images,
 * sliders, texts and input fields into quads of one shared batch. Sizes start in reference units;
 * State carries down the mapping, scale, shade, alpha and a slider's fill share, and
 * context.Box.Scale leads on to device pixels. With the depth test off, drawing order alone
 * decides what covers what. Draw sets viewport, scissor and projection ahead of the walk, and
 * flushes the batch before changing them.
 */
#include "engine/backend/gl/UiPass.h"

#include "engine/backend/gl/TextDrawer.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/render/ColorConvert.h"
#include "engine/render/VerticalGradient.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TextFit.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <cmath>

// Sections: state | shapes | pictures | texts | input fields | the walk | the pass.

namespace engine::backend {

namespace {
// Shade darkens the colour alone, and the result keeps straight alpha: the batch shader
// premultiplies it.
Vec4 Tint(Vec4 c, float shade, float alpha) { return {c.x * shade, c.y * shade, c.z * shade, c.w * alpha}; }

bool HasFillImage(const Slider& slider) {
    const SceneObject* fill = slider.FillObject();
    return fill && fill->GetComponent<Image>();
}
} // namespace

// --- shapes ----------------------------------------------------------------------------

void UiPass::FillRoundedRect(const Rect& rect, const Vec4& color, float radius, RenderContext& context) {
    const Vec2 size = rect.Size();
    if (size.x <= 0.0f || size.y <= 0.0f || color.w <= 0.0f) return;
    const Vec2 half = size * 0.5f;
    // No corner may pass the middle of the shorter side: a 100 x 40 rectangle takes a radius of 20
    // at most, which gives it round ends.
    radius = std::clamp(radius, 0.0f, std::min(half.x, half.y));
    // The shader finds the edge from these half extents and from the uv, which holds each corner's
    // offset from the centre. Both are in the units of `rect`, so callers pass a rectangle and a
    // radius that are already mapped and scaled.
    const Vec4 shape{static_cast<float>(ShapeMode::RoundedRect), half.x, half.y, radius};
    context.Batch.SetTexture(0);
    const BatchVertex quad[4] = {{{rect.Min.x, rect.Min.y, 0}, {-half.x, -half.y}, color, shape},
                                 {{rect.Max.x, rect.Min.y, 0}, {half.x, -half.y}, color, shape},
                                 {{rect.Max.x, rect.Max.y, 0}, {half.x, half.y}, color, shape},
                                 {{rect.Min.x, rect.Max.y, 0}, {-half.x, half.y}, color, shape}};
    context.Batch.Quad(quad);
}

// --- pictures --------------------------------------------------------------------------

void UiPass::DrawImage(const Image& image, Rect rect, float fill, const State& state, RenderContext& context) {
    const Vec4 color = Tint(ToColor(image.Color), state.Shade, state.Alpha);
    // A gradient whose top colour is clear may still have a visible bottom.
    if (color.w <= 0.0f && !(image.Gradient && image.GradientBottom.a > 0)) return;
    // The smaller share wins: a slider at 0.7 over an image filled to 0.4 shows 0.4.
    if (image.Type == ImageType::Filled) fill = std::min(fill, image.FillAmount());
    if (fill <= 0.0f) return;
    // Get has to run before the Pending test further down, since it is Get that marks a path as
    // pending.
    const Texture* texture = image.SpritePath.empty() ? nullptr : context.Textures.Get(image.SpritePath, false);
    if (texture && image.PreserveAspect && texture->Height > 0) {
        const float aspect = static_cast<float>(texture->Width) / static_cast<float>(texture->Height);
        const Vec2 size = rect.Size();
        const Vec2 centre = rect.Center();
        // The picture is fitted inside the rectangle and centred: a square one in 200 x 100
        // becomes 100 x 100.
        const Vec2 fitted = size.x > size.y * aspect ? Vec2(size.y * aspect, size.y) : Vec2(size.x, size.x / aspect);
        rect = {centre - fitted * 0.5f, centre + fitted * 0.5f};
    }
    // Uv (u0, v0) is the picture's top-left; a fill shows from the left or the bottom.
    Vec2 uvMin{0.0f, 1.0f}, uvMax{1.0f, 0.0f};
    if (fill < 1.0f) {
        const bool vertical = image.Type == ImageType::Filled ? image.Fill == FillMethod::Vertical : false;
        if (vertical) {
            rect.Max.y = rect.Min.y + rect.Size().y * fill;
            // v runs from 1 at the bottom, so a fill of 0.25 shows v from 1 to 0.75, the picture's
            // lowest quarter, unsquashed.
            uvMax.y = 1.0f - fill;
        } else {
            rect.Max.x = rect.Min.x + rect.Size().x * fill;
            uvMax.x = fill;
        }
    }
    // Mapped after the fill has cut the rectangle, so a gradient spans the filled part and not the
    // whole.
    const Rect mapped = state.Map(rect);
    if (!texture && image.Gradient) {
        gradientCorners.clear();
        AppendVerticalGradient({mapped.Min, mapped.Max, Tint(ToColor(image.GradientBottom), state.Shade, state.Alpha),
                                color, image.GradientPower},
                               gradientCorners);
        context.Batch.SetTexture(0);
        context.Batch.Quads(gradientCorners);
        return;
    }
    if (!texture) {
        // A picture still on its way (a flag of the later assets) shows as an empty slot
        // that reads on any card, not as a box in the picture's tint (white for most).
        if (context.Textures.Pending(image.SpritePath)) {
            // The corner is at least 12% of the shorter side, 7.2 for 80 x 60. It is measured on
            // the unmapped rectangle, hence the scale in the call below.
            const float radius = std::max(image.CornerRadius, 0.12f * std::min(rect.Size().x, rect.Size().y));
            FillRoundedRect(mapped, {0.05f, 0.07f, 0.16f, 0.3f * color.w}, radius * state.Scale, context);
            return;
        }
        FillRoundedRect(mapped, color, image.CornerRadius * state.Scale, context);
        return;
    }
    const Vec4 shape{static_cast<float>(ShapeMode::Texture), 0, 0, 0};
    context.Batch.SetTexture(texture->Id);
    const BatchVertex quad[4] = {{{mapped.Min.x, mapped.Min.y, 0}, {uvMin.x, uvMin.y}, color, shape},
                                 {{mapped.Max.x, mapped.Min.y, 0}, {uvMax.x, uvMin.y}, color, shape},
                                 {{mapped.Max.x, mapped.Max.y, 0}, {uvMax.x, uvMax.y}, color, shape},
                                 {{mapped.Min.x, mapped.Max.y, 0}, {uvMin.x, uvMax.y}, color, shape}};
    context.Batch.Quad(quad);
}

// --- texts -----------------------------------------------------------------------------

Vec3 UiPass::DrawLabel(const Label& label, const Rect& rect, const State& state, RenderContext& context) {
    Font* font = context.TextFont();
    // The zero line height returned here also hides an input field's caret, as FillRoundedRect
    // drops a bar without height.
    if (!font || label.FontSize <= 0.0f) return Vec3(0.0f);
    // Laid out at the unanimated size on the device: a pop scales the quads, not the layout.
    const int pixelHeight = std::max(1, static_cast<int>(std::lround(label.FontSize * context.Box.Scale)));
    FontMetrics& metrics = font->Metrics(pixelHeight);
    // Makes up for the rounding of pixelHeight: size 25 at scale 1.5 is laid out at 38 pixels, and
    // 25 / 38 brings it back to 25. The minimum of 1 above keeps this from dividing by zero.
    const float units = label.FontSize / static_cast<float>(pixelHeight); // reference px per layout px
    // The layout wraps in its own pixels: a width of 300 with padding 10 and units of 0.5 wraps at
    // 560.
    const float wrap = label.Wrap ? std::max(0.0f, rect.Size().x - 2.0f * label.Padding) / units : 0.0f;
    const TextBlock block = LayoutText(metrics, label.Text, label.Align, wrap);

    Vec2 origin;
    origin.x = label.Align == TextAlign::Left     ? rect.Min.x + label.Padding
               : label.Align == TextAlign::Center ? rect.Center().x
                                                  : rect.Max.x - label.Padding;
    // A block hangs down from y = 0, so its top goes half its height above the centre.
    origin.y = rect.Center().y + block.Height * units * 0.5f;
    TextPlacement place;
    place.Origin = Vec3(state.Map(origin), 0.0f);
    place.UnitsPerPixel = units * state.Scale;
    // Includes the animation's scale, so that a glyph's edge stays about one device pixel wide
    // while the text grows or shrinks.
    place.DevicePixelsPerPixel = place.UnitsPerPixel * context.Box.Scale;
    const Vec4 color = Tint(label.Color, state.Shade, state.Alpha);
    // An empty or clear label draws nothing but is still laid out, because input fields need the
    // caret it returns.
    if (!label.Text.empty() && color.w > 0.0f) {
        TextOutline outline;
        if (label.Outline) outline = {{0.05f, 0.05f, 0.12f, OutlineOpacity}, TextOutlinePixels(pixelHeight)};
        DrawText(context.Batch, font->Atlas(), metrics, block, place, color, outline);
    }
    const Vec2 caret = Vec2(place.Origin) + block.Caret * place.UnitsPerPixel;
    // x and y are the caret on its baseline, already mapped; z is the scaled line height.
    return {caret, metrics.LineHeight() * place.UnitsPerPixel};
}

// --- input fields ----------------------------------------------------------------------

void UiPass::DrawInputField(const InputField& field, const SceneObject& object, const Rect& rect, const State& state,
                            RenderContext& context) {
    if (!object.GetComponent<Image>()) FillRoundedRect(state.Map(rect), Tint(Vec4(1.0f), state.Shade, state.Alpha * 0.95f),
                                                       20.0f * state.Scale, context);
    Label label;
    label.FontSize = rect.Size().y * 0.45f;
    label.Align = TextAlign::Left;
    label.Color = Vec4(0.16f, 0.16f, 0.2f, 1.0f);
    if (const auto* style = object.GetComponent<Text>()) {
        label.FontSize = style->FontSize;
        label.Align = style->Align;
        label.Color = ToColor(style->Color);
        label.Outline = style->Outline;
    }
    label.Padding = InputField::TextPadding(rect);
    const bool empty = field.GetText().empty();
    label.Text = empty ? field.Placeholder : field.GetText();
    if (!empty) {
        // A field is one line: what is typed shrinks to fit, with room for the caret.
        Text typed;
        typed.text = label.Text;
        typed.FontSize = label.FontSize;
        typed.ShrinkToFit = true;
        typed.MinFontSize = label.FontSize * InputField::MinFontScale;
        // The size returned here may be smaller than the style's, and the caret's width below
        // follows it.
        const FittedText fitted = TextFit::Fit(typed, InputField::TextWidth(rect, label.FontSize));
        label.Text = fitted.Shown;
        label.FontSize = fitted.FontSize;
        label.Wrap = false;
    }
    // The placeholder is dimmed on a copy, so the caret keeps the full text colour.
    Label shown = label;
    if (empty) {
        shown.Color.w *= 0.45f;
        shown.Outline = false;
    }
    Vec3 caret = DrawLabel(shown, rect, state, context);
    if (empty) {
        // The caret waits where typed text will start, not after the placeholder.
        Label blank = label;
        blank.Text.clear();
        caret = DrawLabel(blank, rect, state, context);
    }
    // The caret blinks with game time: at 12.3 it shows, at 12.7 it does not.
    if (!field.IsFocused() || std::fmod(Time::GameTime(), 1.0) >= 0.55) return;
    const float height = caret.z * 0.8f;
    const float width = std::max(3.0f, label.FontSize * 0.06f) * state.Scale;
    // The caret came back mapped, so the bar must not go through state.Map again. It starts half
    // its width after the pen, and a height of 40 puts 8.8 below the baseline and 31.2 above.
    const Rect bar{{caret.x + width * 0.5f, caret.y - height * 0.22f}, {caret.x + width * 1.5f, caret.y + height * 0.78f}};
    FillRoundedRect(bar, Tint(label.Color, state.Shade, state.Alpha), width * 0.5f, context);
}

// --- the walk --------------------------------------------------------------------------

void UiPass::DrawObject(const SceneObject& object, State state, RenderContext& context) {
    // Leaving here, or when Enter refuses below, drops the children as well. `state` is this
    // call's own copy, so what is changed in it reaches the descendants but not the siblings.
    if (!object.ActiveSelf() || object.IsRemoved()) return;
    const auto* rectTransform = object.GetComponent<RectTransform>();
    // An object without a RectTransform draws nothing itself, but its children are still walked.
    const Rect rect = rectTransform ? rectTransform->WorldRect() : Rect{};

    if (!state.Enter(object, rect)) return;

    if (rectTransform) {
        const auto* slider = object.GetComponent<Slider>();
        const auto* image = object.GetComponent<Image>();
        if (image && image->Enabled) {
            // Only the skipped object's image is left out: its text and its children are still
            // drawn.
            if (&object != skipped)
                DrawImage(*image, rect, &object == state.SliderFill ? state.FillShare : 1.0f, state, context);
        } else if (slider && slider->Enabled) {
            // A slider with no enabled image of its own gets a dark track, round at the ends
            // because the radius is half the height.
            FillRoundedRect(state.Map(rect), Vec4(0, 0, 0, 0.35f * state.Alpha), rect.Size().y * 0.5f * state.Scale,
                            context);
        }
        if (slider && slider->Enabled) {
            if (HasFillImage(*slider)) {
                // Its fill image, further down the walk, covers the value's share.
                state.SliderFill = slider->FillObject();
                // Travels down with the state until the walk meets the object whose address is
                // SliderFill, which draws its image cut to this share.
                state.FillShare = slider->NormalizedValue();
            } else if (slider->NormalizedValue() > 0.0f) {
                Rect fill = rect;
                // A value of 0.25 on a track 200 wide fills 50 from the left.
                fill.Max.x = fill.Min.x + fill.Size().x * slider->NormalizedValue();
                FillRoundedRect(state.Map(fill), Tint(ToColor(slider->FillColor), state.Shade, state.Alpha),
                                rect.Size().y * 0.5f * state.Scale, context);
            }
        }
        const auto* field = object.GetComponent<InputField>();
        if (field && field->Enabled) {
            DrawInputField(*field, object, rect, state, context);
        } else if (const auto* text = object.GetComponent<Text>(); text && text->Enabled && !text->text.empty()) {
            const FittedText fitted = TextFit::Fit(*text, rect.Size().x);
            Label label;
            label.Text = fitted.Shown;
            label.FontSize = fitted.FontSize;
            label.Wrap = !text->ShrinkToFit;
            label.Align = text->Align;
            label.Color = ToColor(text->Color);
            label.Outline = text->Outline;
            DrawLabel(label, rect, state, context);
        }
    }
    for (const auto& child : object.Children()) DrawObject(*child, state, context);
}

// --- the pass --------------------------------------------------------------------------

void UiPass::Draw(const SceneObject* const* canvases, size_t count, const SceneObject* skip, RenderContext& context) {
    if (count == 0) return;
    skipped = skip;

    context.State.Forget();
    context.State.SetDepthTest(false);
    // A backdrop canvas spans the world's whole view in a landscape window: its own
    // viewport and projection, then the canvas's again for the screens after it.
    const Letterbox& box = context.Box;
    // -1 equals neither 0 nor 1, so the first canvas always differs and starts the batch.
    int wide = -1; // the first canvas sets both
    for (size_t i = 0; i < count; ++i) {
        const SceneObject* canvas = canvases[i];
        // The Canvas component is read only in a wide box, and every object passed in must have
        // one then.
        if (const int spans = box.Wide() && canvas->GetComponent<Canvas>()->SpansWorld; spans != wide) {
            // Quads still waiting were placed for the old viewport and projection, so they have to
            // be drawn before either changes.
            context.Batch.Flush();
            wide = spans;
            // A left and a right edge, not a size: the projection changes across only, and its
            // height is the same for both kinds of canvas.
            const Vec2 across = spans ? box.WorldSpan() : Vec2(0.0f, Screen::Width());
            const int x = spans ? box.WorldX : box.X, width = spans ? box.WorldWidth : box.Width;
            glViewport(x, box.Y, width, box.Height);
            context.Scissor(x, box.Y, width, box.Height);
            context.BeginBatch(glm::ortho(across.x, across.y, 0.0f, Screen::Height(), -1.0f, 1.0f));
        }
        DrawObject(*canvas, State{}, context);
    }
    // Draws what the last canvases left in the batch, while its state still stands.
    context.Batch.Flush();
    context.State.BindVertexArray(0);
}

} // namespace engine::backend
