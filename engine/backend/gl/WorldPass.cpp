/*
 * Turns the scene tree into draw calls, once per call to Draw. A walk from the roots sorts what it
 * finds into lists by kind, carrying down a pose (fade, scale, matrix) that animated ancestors
 * build up. The see-through things also get an entry in one shared list, which refers to them by
 * index and is sorted by distance. Meshes are then gathered into groups over one instance array,
 * which has to be uploaded before a group is drawn. Camera values, the light and the lists are
 * members filled by Draw, so the helpers rely on Draw having set them for the current frame.
 */
#include "engine/backend/gl/WorldPass.h"

#include "engine/backend/gl/TextDrawer.h"
#include "engine/core/KeyedSort.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/math/PortableMath.h"
#include "engine/render/Animator.h"
#include "engine/render/SurfaceBlob.h"
#include "engine/render/Camera.h"
#include "engine/render/ClipPose.h"
#include "engine/render/ColorConvert.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleEffect.h"
#include "engine/render/TrailRenderer.h"
#include "engine/render/WorldText.h"
#include "engine/ui/Canvas.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <cmath>
#include <limits>

// Sections: collecting what to draw | sky | meshes | lines and trails | particles |
// world texts | the pass.

namespace engine::backend {

// --- collecting what to draw -----------------------------------------------------------

void WorldPass::Collect(const SceneObject& object, const Pose& parent, RenderContext& context) {
    // Returning here skips the children as well, so an inactive or removed object hides its whole
    // subtree, including a light inside it.
    if (!object.ActiveSelf() || object.IsRemoved()) return;
    Pose pose = parent;
    if (const auto* animator = object.GetComponent<Animator>(); animator && animator->Enabled) {
        const ClipPose clip = ClipPose::Of(animator);
        if (!clip.Visible) return;
        // The pivot is the object's own position after its ancestors' poses, so it must be taken
        // before this clip changes the matrix.
        const Vec3 origin = Vec3(pose.Matrix * Vec4(object.transform.WorldPosition(), 1.0f));
        pose.Alpha *= clip.Alpha;
        pose.Scale *= clip.Scale;
        // Read right to left: the ancestors' pose, then a move of the pivot to zero, the scaling,
        // and the move back raised by Rise. With the pivot at y 2, a scale of 0.5 and no rise, a
        // point at y 4 lands at y 3 while the pivot stays put.
        pose.Matrix = glm::translate(Mat4(1.0f), origin + Vec3(0.0f, clip.Rise, 0.0f)) *
                      glm::scale(Mat4(1.0f), Vec3(clip.Scale)) * glm::translate(Mat4(1.0f), -origin) * pose.Matrix;
    }
    // The first enabled light met in scene order lights the frame; later ones are ignored.
    if (!light)
        if (const auto* l = object.GetComponent<Light>(); l && l->Enabled) light = l;

    // Computed after the animator block, so that sorting and blob shadows follow the animated
    // position and not the resting one.
    const Vec3 position = Vec3(pose.Matrix * Vec4(object.transform.WorldPosition(), 1.0f));
    const float distance = glm::length(position - cameraPosition);
    if (const auto* mesh = object.GetComponent<MeshRenderer>(); mesh && mesh->Enabled) {
        const Texture* texture = context.Textures.Get(mesh->MaterialInstance.TexturePath, true);
        // A mesh takes the depth of its root, not its own, so the parts of one root stay together
        // in the opaque order. A backdrop gets the largest float and so sorts behind the rest.
        MeshItem item{mesh, pose.Matrix * object.transform.WorldMatrix(), ToColor(mesh->MaterialInstance.Color),
                      mesh->MaterialInstance.Backdrop ? std::numeric_limits<float>::max() : rootDepth,
                      texture ? texture->Id : 0u};
        item.Color.w *= pose.Alpha;
        // The material's alpha times the pose's decides the list: 1.0 under a pose of 0.5 is
        // see-through, 0.9995 still counts as opaque, and 0 is dropped without a draw.
        if (item.Color.w >= 0.999f) {
            opaque.push_back(item);
        } else if (item.Color.w > 0.0f) {
            // The index is the list's size before the push on the next line, so the two pushes
            // must keep this order. The other kinds below do the same.
            transparent.push_back({distance, Kind::Mesh, seeThrough.size(), pose});
            seeThrough.push_back(item);
        }
    }
    if (const auto* line = object.GetComponent<LineRenderer>(); line && line->Enabled && line->DrawnPointCount() >= 2) {
        // A line is sorted by the average of its points, since the object's position need not be
        // anywhere near them.
        Vec3 centre{0.0f};
        const int count = line->DrawnPointCount();
        for (int i = 0; i < count; ++i) centre += line->Positions[static_cast<size_t>(i)];
        centre /= static_cast<float>(count);
        transparent.push_back({glm::length(centre - cameraPosition), Kind::Line, lines.size(), pose});
        lines.push_back(line);
    }
    if (const auto* trail = object.GetComponent<TrailRenderer>(); trail && trail->Enabled && trail->Samples().size() >= 2) {
        transparent.push_back({distance, Kind::Trail, trails.size(), pose});
        trails.push_back(trail);
    }
    if (const auto* effect = object.GetComponent<ParticleEffect>(); effect && effect->Enabled && effect->PlayCount() > 0) {
        const double age = Time::GameTime() - effect->LastPlayTime();
        // A one-shot effect drops out once its burst has run its length, while a looping one
        // stays. A negative age, a start later than the current game time, draws nothing.
        if (age >= 0.0 && (effect->Loop || age < BurstDuration(effect->Preset))) {
            transparent.push_back({distance, Kind::Particles, effects.size(), pose});
            effects.push_back(effect);
        }
    }
    if (const auto* blob = object.GetComponent<SurfaceBlob>(); blob && blob->Enabled && blob->Color.a > 0) {
        Vec4 color = ToColor(blob->Color);
        color.w *= pose.Alpha;
        // Blobs skip the sorted list: they are drawn together before the see-through things.
        blobs.push_back({position, blob->Radius * pose.Scale, color});
    }
    if (const auto* text = object.GetComponent<WorldText>(); text && text->Enabled && !text->Text.empty()) {
        transparent.push_back({distance, Kind::Text, texts.size(), pose});
        texts.push_back(text);
    }
    // Children receive the combined pose, so fades multiply down the tree: 0.5 on a parent and 0.5
    // on its child draw the child at 0.25.
    for (const auto& child : object.Children()) Collect(*child, pose, context);
}

// --- sky -------------------------------------------------------------------------------

// Drawn after the opaque meshes, on the far plane (the depth buffer's cleared value,
// which the depth test's less-or-equal lets through): every pixel a mesh covers rejects
// it before it is shaded, so the sky costs only the pixels it shows.
void WorldPass::DrawSky(const Camera* camera, RenderContext& context) {
    // The bottom colour below moves 35 % of the way to white, so a channel of 0.2 at the top is
    // 0.48 at the bottom. Without a camera a dark grey stands in for the background.
    const Vec4 top = camera ? ToColor(camera->Background) : Vec4(0.1f, 0.1f, 0.12f, 1.0f);
    // The horizon is paler than the zenith, as a clear sky is.
    const Vec4 bottom = Vec4(glm::mix(Vec3(top), Vec3(1.0f), 0.35f), 1.0f);
    const Vec4 shape{static_cast<float>(ShapeMode::Texture), 0, 0, 0};
    context.State.SetDepthTest(true);
    context.State.SetDepthWrite(false);
    // With an identity matrix the corners are already clip coordinates: x and y from -1 to 1 fill
    // the viewport, and z 1 is the far plane.
    context.BeginBatch(Mat4(1.0f));
    context.Batch.SetTexture(0);
    const BatchVertex quad[4] = {{{-1, -1, 1}, {0, 0}, bottom, shape},
                                 {{1, -1, 1}, {1, 0}, bottom, shape},
                                 {{1, 1, 1}, {1, 1}, Vec4(Vec3(top), 1.0f), shape},
                                 {{-1, 1, 1}, {0, 1}, Vec4(Vec3(top), 1.0f), shape}};
    context.Batch.Quad(quad);
    context.Batch.Flush();
}

// --- meshes ----------------------------------------------------------------------------

bool WorldPass::MeshGroup::Draws(const MeshItem& item) const {
    // These must be the same fields that groupFor copies in GroupMeshes; a material property added
    // to one and not the other would let unlike meshes share a draw. The comparison is exact, so a
    // tiny difference in texture placement only splits a group.
    const Material& m = item.Renderer->MaterialInstance;
    return Mesh == item.Renderer->Mesh && Texture == item.Texture && Unlit == m.Unlit &&
           UvTransform == Vec4(m.TextureScale, m.TextureOffset);
}

// Lays the instance records out so that each group's are contiguous, the opaque ones first and the
// see-through ones after them. It expects `transparent` to be sorted already, because the
// see-through groups follow that order.
void WorldPass::GroupMeshes() {
    const auto groupFor = [](const MeshItem& item) {
        const Material& m = item.Renderer->MaterialInstance;
        return MeshGroup{item.Renderer->Mesh, item.Texture, m.Unlit, Vec4(m.TextureScale, m.TextureOffset)};
    };
    const auto record = [](const MeshItem& item) {
        // Normals need the inverse transpose of the model's 3x3 part to stay perpendicular under
        // uneven scaling: a scale of 2 along x multiplies a normal's x by 0.5.
        return MeshInstance{item.Model, glm::transpose(glm::inverse(glm::mat3(item.Model))), item.Color};
    };
    instances.clear();

    // Opaque: nearest first, then each item into the group of its mesh and material,
    // the groups in the order of their nearest member.
    StableSortBy(opaque, [](const MeshItem& item) { return item.Depth; });
    opaqueGroups.clear();
    groupOf.clear();
    for (const MeshItem& item : opaque) {
        // The first matching group takes the item, and a new group goes to the end. As the items
        // come nearest first, this alone puts the groups in the order of their nearest member.
        size_t g = 0;
        while (g < opaqueGroups.size() && !opaqueGroups[g].Draws(item)) ++g;
        if (g == opaqueGroups.size()) opaqueGroups.push_back(groupFor(item));
        ++opaqueGroups[g].Count;
        groupOf.push_back(g);
    }
    // The counts become start offsets: groups of 3 and 2 items start at 0 and 3, with 5 records in
    // total. Count goes back to 0 because the next loop uses it as a write position and so builds
    // it up again.
    size_t first = 0;
    for (MeshGroup& group : opaqueGroups) {
        group.First = first;
        first += static_cast<size_t>(group.Count);
        group.Count = 0;
    }
    instances.resize(first);
    for (size_t i = 0; i < opaque.size(); ++i) {
        MeshGroup& group = opaqueGroups[groupOf[i]];
        // Items are visited in sorted order, so the records inside a group stay front to back.
        instances[group.First + static_cast<size_t>(group.Count++)] = record(opaque[i]);
    }

    // See-through, in the back-to-front order: a mesh right after one of the same group
    // joins it.
    seeThroughGroups.clear();
    // Points into `transparent`, which this loop changes in place but does not grow, so the
    // pointer stays valid.
    const Transparent* previous = nullptr;
    for (Transparent& item : transparent) {
        if (item.What != Kind::Mesh) {
            // A line, trail, effect or text between two meshes ends the run, as it has to be drawn
            // between them. Two equal meshes, a line and a third equal mesh give two groups, of 2
            // and 1, with only the second mesh marked Joined.
            previous = &item;
            continue;
        }
        const MeshItem& mesh = seeThrough[item.Index];
        if (previous && previous->What == Kind::Mesh && seeThroughGroups[previous->Group].Draws(mesh)) {
            item.Group = previous->Group;
            item.Joined = true;
        } else {
            item.Group = seeThroughGroups.size();
            seeThroughGroups.push_back(groupFor(mesh));
            // Taken before the record is pushed, so it is the index of the group's first record.
            // Joined meshes follow directly, which keeps the range unbroken.
            seeThroughGroups.back().First = instances.size();
        }
        ++seeThroughGroups[item.Group].Count;
        instances.push_back(record(mesh));
        previous = &item;
    }
}

void WorldPass::UploadInstances(RenderContext& context) {
    if (instances.empty()) return;
    context.State.BindArrayBuffer(context.InstanceBuffer);
    // The storage grows to twice the need and does not shrink: 10,000 bytes against a capacity of
    // 8,000 allocates 20,000, so small increases in later frames keep the same size.
    const size_t bytes = instances.size() * sizeof(MeshInstance);
    // Orphaned first, as the batch's vertices are (QuadBatch::Flush).
    if (bytes > instanceCapacity) instanceCapacity = bytes * 2;
    // Passing null asks for fresh storage, so the driver need not wait for earlier draws that
    // still read the old contents. It must be the full capacity, since the next call fills only
    // the part in use.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instanceCapacity), nullptr, GL_STREAM_DRAW);
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), instances.data());
}

ShaderProgram& WorldPass::UseMeshProgram(bool textured, RenderContext& context) {
    ShaderProgram& p = textured ? context.TexturedMeshProgram : context.MeshProgram;
    context.State.UseProgram(p.Id());
    // Set at each use, paid for once a frame: a program keeps the values set on it.
    p.Set("uViewProjection", viewProjection);
    p.Set("uCameraPosition", cameraPosition);
    // A default Light supplies the values when the walk found none, so the uniforms below are set
    // either way.
    const Light fallback;
    const Light& l = light ? *light : fallback;
    // Direction is the way the light travels, so it is negated to point at the light. A direction
    // of almost zero length cannot be normalised and is replaced by straight up.
    const Vec3 toLight = glm::length(l.Direction) > 1e-5f ? -glm::normalize(l.Direction) : Vec3(0, 1, 0);
    const float ambient = std::clamp(l.Ambient, 0.0f, 1.0f);
    const Vec3 color = Vec3(ToColor(l.Color));
    p.Set("uToLight", toLight);
    p.Set("uAmbient", ambient);
    // Diffuse gets what ambient leaves: an ambient of 0.3 gives 0.7 of the light's colour. The
    // clamp above keeps this share from going negative.
    p.Set("uDiffuseColor", color * (1.0f - ambient));
    // The rim at its brightest, on a silhouette: under a fifth of the light.
    p.Set("uRimColor", color * 0.176f);
    return p;
}

void WorldPass::DrawGroup(const MeshGroup& group, RenderContext& context) {
    ShaderProgram& p = UseMeshProgram(group.Texture != 0, context);
    p.Set("uUnlit", group.Unlit ? 1.0f : 0.0f);
    // Texture 0 means none, and such a group runs on the untextured program, so the placement and
    // the binding apply only here.
    if (group.Texture) {
        p.Set("uUvTransform", group.UvTransform);
        context.State.BindTexture(0, group.Texture);
    }
    // First and Count refer to records in the instance buffer, so UploadInstances must have run
    // after the last GroupMeshes.
    context.Mesh(group.Mesh).DrawInstances(context.State, context.InstanceBuffer, group.First, group.Count);
}

// --- lines and trails ------------------------------------------------------------------

void WorldPass::DrawLine(const LineRenderer& line, const Pose& pose, RenderContext& context) {
    const int count = line.DrawnPointCount();
    // Running length from the first point to each point, so that the gradient is spread by
    // distance and not by point number. Points at x 0, 1 and 4 take the gradient at 0, 0.25 and 1.
    along.assign(static_cast<size_t>(count), 0.0f);
    for (int i = 1; i < count; ++i)
        along[static_cast<size_t>(i)] =
            along[static_cast<size_t>(i - 1)] +
            glm::length(line.Positions[static_cast<size_t>(i)] - line.Positions[static_cast<size_t>(i - 1)]);
    const float total = along.back();
    ribbon.clear();
    for (int i = 0; i < count; ++i) {
        // When the points coincide there is no length to divide by, and the point's index is used
        // instead. Collect admits only lines of two points or more, so count - 1 is at least 1.
        const float t = total > 1e-6f ? along[static_cast<size_t>(i)] / total
                                      : static_cast<float>(i) / static_cast<float>(count - 1);
        Vec4 c = line.ColorGradient.Evaluate(t);
        c.w *= pose.Alpha;
        ribbon.push_back({Vec3(pose.Matrix * Vec4(line.Positions[static_cast<size_t>(i)], 1.0f)), c, line.Width});
    }
    context.Batch.SetTexture(0);
    ribbonCorners.clear();
    AppendRibbon(ribbon, cameraPosition, ribbonCorners);
    context.Batch.Quads(ribbonCorners);
}

void WorldPass::DrawTrail(const TrailRenderer& trail, const Pose& pose, RenderContext& context) {
    // The samples are world positions taken by the engine's frame (see TrailRenderer);
    // an animated ancestor fades the ribbon but does not move its history.
    const double now = Time::GameTime();
    // The lower bound keeps a trail time of zero from dividing by zero below.
    const double length = std::max(1e-3f, trail.Time);
    ribbon.clear();
    for (const auto& s : trail.Samples()) {
        // The sample's age as a share of the trail's time; the subtraction is done in double, as a
        // float would lose precision on a large game time. With a time of 2 s, a sample 0.5 s old
        // has t 0.25 and 0.875 of the width, and the oldest end narrows to half.
        const float t = std::clamp(static_cast<float>((now - s.Time) / length), 0.0f, 1.0f);
        Vec4 c = trail.ColorGradient.Evaluate(t);
        c.w *= pose.Alpha;
        ribbon.push_back({s.Position, c, trail.Width * (1.0f - 0.5f * t)});
    }
    context.Batch.SetTexture(0);
    ribbonCorners.clear();
    AppendRibbon(ribbon, cameraPosition, ribbonCorners);
    context.Batch.Quads(ribbonCorners);
}

// --- particles -------------------------------------------------------------------------

void WorldPass::DrawParticles(const ParticleEffect& effect, const Pose& pose, RenderContext& context) {
    const Transform& t = effect.Object().transform;
    ParticleEmitter emitter;
    emitter.Preset = effect.Preset;
    emitter.Seed = effect.Seed();
    // The particles are computed anew each frame from the preset, seed and age, so this pass keeps
    // no particle state from one frame to the next.
    emitter.Age = Time::GameTime() - effect.LastPlayTime();
    emitter.Loop = effect.Loop;
    emitter.Size = effect.Size * pose.Scale;
    emitter.Tint = effect.Tint;
    emitter.Origin = Vec3(pose.Matrix * Vec4(t.WorldPosition(), 1.0f));
    // Needs no pose: the pose's matrix only moves and scales uniformly, which leaves directions
    // unchanged.
    emitter.Up = t.Up();
    particles.clear();
    SimulateParticles(emitter, particles);
    // Farthest first.
    SortBy(particles, [&](const Particle& p) { return -glm::dot(p.Position - cameraPosition, cameraForward); });
    // The sort above orders particles within this effect only; against other see-through things
    // the effect counts as one item, at its object's distance.
    context.Batch.SetTexture(0);
    for (const Particle& p : particles) {
        float s = 0.0f, c = 0.0f;
        SinCos(p.Rotation, s, c);
        // Stretch widens only the particle's own x axis: a size of 0.2 with a stretch of 3 gives
        // half extents of 0.3 and 0.1.
        const float hw = p.Size * 0.5f * p.Stretch, hh = p.Size * 0.5f;
        // The camera's axes turned by the particle's rotation, so the quad faces the view at
        // whatever angle it spins.
        const Vec3 right = (cameraRight * c + cameraUp * s) * hw;
        const Vec3 up = (cameraUp * c - cameraRight * s) * hh;
        Vec4 color = p.Color;
        color.w *= pose.Alpha;
        const Vec4 shape = p.Soft ? Vec4(static_cast<float>(ShapeMode::SoftDisc), 0, 0, 0)
                                  : Vec4(static_cast<float>(ShapeMode::RoundedRect), hw, hh, 0.0f);
        // The corner coordinates must match the shape: a soft disc runs from -1 to 1, while a
        // rounded rectangle is measured in the same units as the half extents stored in its shape.
        const Vec2 extent = p.Soft ? Vec2(1.0f) : Vec2(hw, hh);
        const BatchVertex quad[4] = {{p.Position - right - up, {-extent.x, -extent.y}, color, shape},
                                     {p.Position + right - up, {extent.x, -extent.y}, color, shape},
                                     {p.Position + right + up, {extent.x, extent.y}, color, shape},
                                     {p.Position - right + up, {-extent.x, extent.y}, color, shape}};
        context.Batch.Quad(quad);
    }
}

// --- blob shadows ----------------------------------------------------------------------

// Every blob of the frame in one batch: flat soft discs, tested against the depth of the
// opaque world (a tower in front hides them) and blended over it.
void WorldPass::DrawBlobs(RenderContext& context) {
    if (blobs.empty()) return;
    context.State.SetBlend(true);
    context.BeginBatch(viewProjection);
    context.Batch.SetTexture(0);
    const Vec4 shape{static_cast<float>(ShapeMode::SoftDisc), 0, 0, 0};
    for (const Blob& b : blobs) {
        // The axes are the world's x and z, so a blob lies level however its object is turned.
        const Vec3 x{b.Radius, 0.0f, 0.0f}, z{0.0f, 0.0f, b.Radius};
        const BatchVertex quad[4] = {{b.Position - x - z, {-1.0f, -1.0f}, b.Color, shape},
                                     {b.Position + x - z, {1.0f, -1.0f}, b.Color, shape},
                                     {b.Position + x + z, {1.0f, 1.0f}, b.Color, shape},
                                     {b.Position - x + z, {-1.0f, 1.0f}, b.Color, shape}};
        context.Batch.Quad(quad);
    }
    context.Batch.Flush();
}

// --- world texts -----------------------------------------------------------------------

void WorldPass::DrawWorldText(const WorldText& text, const Pose& pose, RenderContext& context) {
    Font* font = context.TextFont();
    if (!font) return;
    const Transform& t = text.Object().transform;
    const Vec3 position = Vec3(pose.Matrix * Vec4(t.WorldPosition(), 1.0f));
    // The height of a capital in world units; the absolute value keeps a mirrored object's text
    // from getting a negative size.
    const float capHeight = text.Size * std::abs(t.LossyScale().y) * pose.Scale;
    const float depth = glm::dot(position - cameraPosition, cameraForward);
    // Text at or behind the camera's plane is dropped here, which also keeps the division by depth
    // below valid.
    if (depth <= 0.0f || capHeight <= 0.0f) return;
    // Laid out at about the size the label covers on screen, in steps, so a label moving
    // in depth keeps its layout instead of taking new metrics every frame.
    const float screenCap = capHeight / (2.0f * depth * tanHalfFov) * static_cast<float>(context.Box.Height);
    // The view is 2 * depth * tanHalfFov units high at the label. A capital of 0.5 units at depth
    // 10, with a tangent of 0.5 and a box 1000 pixels high, covers 50 pixels; that wants about 71,
    // which steps of 32 round up to 96.
    const float wanted = screenCap / 0.7f;
    const int step = wanted < 64.0f ? 8 : 32;
    const int pixelHeight = std::clamp(static_cast<int>(std::ceil(wanted / static_cast<float>(step))) * step, 16,
                                       Font::MaxPixelHeight);
    FontMetrics& metrics = font->Metrics(pixelHeight);
    const TextBlock block = LayoutText(metrics, text.Text, TextAlign::Center);
    TextPlacement place;
    // Scaling by the metrics' real cap height cancels the rounding of the pixel height, so the
    // label keeps its world size when the step changes.
    place.UnitsPerPixel = capHeight / std::max(1.0f, metrics.CapHeight());
    place.DevicePixelsPerPixel = screenCap / std::max(1.0f, metrics.CapHeight());
    place.Right = cameraRight;
    place.Up = cameraUp;
    // Raised by half the block's height to centre the text on the object: a block of 40 pixels at
    // 0.01 units a pixel is lifted by 0.2.
    place.Origin = position + cameraUp * (block.Height * 0.5f * place.UnitsPerPixel);
    Vec4 color = ToColor(text.Color);
    color.w *= pose.Alpha;
    const TextOutline outline{{0.06f, 0.06f, 0.12f, OutlineOpacity}, TextOutlinePixels(pixelHeight)};
    DrawText(context.Batch, font->Atlas(), metrics, block, place, color, outline);
}

// --- the pass --------------------------------------------------------------------------

void WorldPass::Draw(const Scene& scene, const Camera* camera, RenderContext& context) {
    context.State.Forget();
    // With no camera there is no view to place objects in, so only the sky is drawn, and the depth
    // flags are left as at the normal end of the pass.
    if (!camera) {
        DrawSky(camera, context);
        context.State.SetDepthWrite(true);
        context.State.SetDepthTest(false);
        return;
    }

    const Transform& ct = camera->GetTransform();
    const Quat rotation = ct.WorldRotation();
    // The camera's position and axes must be set before Collect runs, as it measures distances
    // with them.
    cameraPosition = ct.WorldPosition();
    cameraRight = rotation * Vec3(1, 0, 0);
    cameraUp = rotation * Vec3(0, 1, 0);
    cameraForward = rotation * Vec3(0, 0, 1);
    // The portable tangent (as Camera's own), which spares the browser the C library's
    // trigonometry and its argument reduction (3 KB of wasm).
    tanHalfFov = Tan(glm::radians(std::clamp(camera->FieldOfView, 1.0f, 179.0f)) * 0.5f);
    // Built from position and rotation only, so a scale on the camera's object does not distort
    // the view.
    const Mat4 view = glm::inverse(glm::translate(Mat4(1.0f), cameraPosition) * glm::mat4_cast(rotation));
    const float aspect = static_cast<float>(context.Box.WorldWidth) / static_cast<float>(std::max(1, context.Box.Height));
    const float nearClip = std::max(1e-3f, camera->NearClip);
    // Far is kept at least twice near, so the differences divided by below cannot be zero: near
    // 0.1 with far 0.05 gives a far of 0.2.
    const float farClip = std::max(nearClip * 2.0f, camera->FarClip);
    // glm::perspectiveLH_NO's matrix, built on that tangent.
    Mat4 projection(0.0f);
    projection[0][0] = 1.0f / (aspect * tanHalfFov);
    projection[1][1] = 1.0f / tanHalfFov;
    // Indices are column, then row, and the 1 in [2][3] makes w the view depth. With near 1 and
    // far 3 the terms are 2 and -3, so depth 1 maps to (2 - 3) / 1 = -1 and depth 3 to (6 - 3) / 3
    // = 1.
    projection[2][2] = (farClip + nearClip) / (farClip - nearClip);
    projection[2][3] = 1.0f;
    projection[3][2] = -(2.0f * farClip * nearClip) / (farClip - nearClip);
    viewProjection = projection * view;

    // The light and most of the lists hold plain pointers into the scene, so they are reset before
    // each walk and must not be used once the scene has changed.
    light = nullptr;
    opaque.clear();
    seeThrough.clear();
    lines.clear();
    trails.clear();
    effects.clear();
    texts.clear();
    blobs.clear();
    transparent.clear();
    for (const auto& root : scene.Roots()) {
        // A root with a Canvas is left out with its whole subtree.
        if (root->GetComponent<Canvas>()) continue;
        rootDepth = glm::dot(root->transform.WorldPosition() - cameraPosition, cameraForward);
        Collect(*root, Pose{}, context);
    }
    // Only this list is reordered; the lists per kind stay as collected, so the stored indices
    // remain right. It must come before GroupMeshes, which joins neighbours in this order.
    StableSortBy(transparent, [](const Transparent& item) { return -item.Distance; }); // farthest first
    GroupMeshes();
    UploadInstances(context);

    // The depth buffer is still as GlRenderer cleared it (see WorldPass.h).
    context.State.SetDepthTest(true);
    context.State.SetDepthWrite(true);
    context.State.SetBlend(false);
    for (const MeshGroup& group : opaqueGroups) DrawGroup(group, context);
    DrawSky(camera, context);

    // From here on depth is tested but not written, so that one see-through surface does not cut
    // away another drawn after it.
    context.State.SetDepthWrite(false);
    DrawBlobs(context);
    bool batching = false;
    for (const Transparent& item : transparent) {
        if (item.What == Kind::Mesh) {
            // The group's first mesh has already drawn this one.
            if (item.Joined) continue;
            // Batched quads wait until a flush, so those farther than this mesh must go out first
            // or they would be blended over it.
            if (batching) context.Batch.Flush();
            batching = false;
            context.State.SetBlend(true);
            DrawGroup(seeThroughGroups[item.Group], context);
            continue;
        }
        // Reopened after a mesh, since the mesh draw switched to its own program. Neighbouring
        // lines, trails, particles and texts share one batch.
        if (!batching) context.BeginBatch(viewProjection);
        batching = true;
        switch (item.What) {
        case Kind::Line: DrawLine(*lines[item.Index], item.At, context); break;
        case Kind::Trail: DrawTrail(*trails[item.Index], item.At, context); break;
        case Kind::Particles: DrawParticles(*effects[item.Index], item.At, context); break;
        case Kind::Text: DrawWorldText(*texts[item.Index], item.At, context); break;
        case Kind::Mesh: break;
        }
    }
    if (batching) context.Batch.Flush();
    // Writing goes back on because a depth clear has no effect while the depth mask is off.
    context.State.SetDepthWrite(true);
    context.State.SetDepthTest(false);
    // Whatever runs next (GL calls of its own) finds no vertex array of ours to change.
    context.State.BindVertexArray(0);
}

} // namespace engine::backend
