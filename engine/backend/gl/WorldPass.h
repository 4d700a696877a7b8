// WorldPass: the 3D part of a frame, seen by the main camera. Order: opaque meshes with
// depth, the sky (a vertical gradient from the camera's background colour) where they
// left the far plane, then the transparent things back to front (see-through meshes,
// lines, trails, particles, world texts), depth-tested without writing depth. Objects
// under a canvas are the UI's.
// Meshes are drawn in groups, one instanced draw a group: the opaque ones of one mesh and
// material (texture, lighting, texture placement; each instance has its own colour)
// form one group, the groups in the order of their nearest member and each group's
// instances front to back, so that the depth test rejects most hidden fragments before
// they are shaded; see-through meshes next to each other in the back-to-front order
// form a group when they share mesh and material.
// The depth buffer must come cleared (GlRenderer clears it with the colour, and the sky
// writes no depth): a clear here would fall inside the letterbox's scissor, which a
// software driver draws as one more whole-screen quad.
//
// Conventions: the world is left-handed with y up and the camera looks along its local
// +z, so the projection is a left-handed perspective into GL's clip space; the aspect
// is the reference canvas's, which the letterbox keeps on screen.
#pragma once

#include "engine/backend/gl/RenderContext.h"
#include "engine/math/MathTypes.h"
#include "engine/render/ParticleSimulator.h"
#include "engine/render/Ribbon.h"

#include <vector>

namespace engine {
class Camera;
class Light;
class Scene;
class SceneObject;
class LineRenderer;
class TrailRenderer;
class ParticleEffect;
class WorldText;
} // namespace engine

namespace engine::backend {

class WorldPass {
public:
    void Draw(const Scene& scene, const Camera* camera, RenderContext& context);

private:
    struct Pose {
        float Alpha = 1.0f;
        float Scale = 1.0f;
        Mat4 Matrix{1.0f}; // applied after the object's world matrix
    };
    struct MeshItem {
        const MeshRenderer* Renderer;
        Mat4 Model;
        Vec4 Color;
        float Depth;    // of its scene root, along the camera's view (a backdrop's: the farthest)
        GLuint Texture; // 0: none
    };
    // Meshes drawn by one instanced draw: records First.. of `instances`.
    struct MeshGroup {
        PrimitiveMesh Mesh;
        GLuint Texture;
        bool Unlit;
        Vec4 UvTransform;
        size_t First = 0;
        GLsizei Count = 0;
        bool Draws(const MeshItem& item) const;
    };
    enum class Kind { Mesh, Line, Trail, Particles, Text };
    struct Transparent {
        float Distance;
        Kind What;
        size_t Index;
        Pose At;
        // For a see-through mesh: its group, and whether an earlier item draws it.
        size_t Group = 0;
        bool Joined = false;
    };

    void Collect(const SceneObject& object, const Pose& parent, RenderContext& context);
    void DrawSky(const Camera* camera, RenderContext& context);
    void GroupMeshes();
    void UploadInstances(RenderContext& context);
    // The mesh program for textured or untextured groups, in use, its per-frame values set.
    ShaderProgram& UseMeshProgram(bool textured, RenderContext& context);
    void DrawGroup(const MeshGroup& group, RenderContext& context);
    void DrawLine(const LineRenderer& line, const Pose& pose, RenderContext& context);
    void DrawTrail(const TrailRenderer& trail, const Pose& pose, RenderContext& context);
    void DrawParticles(const ParticleEffect& effect, const Pose& pose, RenderContext& context);
    void DrawBlobs(RenderContext& context);
    void DrawWorldText(const WorldText& text, const Pose& pose, RenderContext& context);

    Mat4 viewProjection{1.0f};
    Vec3 cameraPosition{0.0f};
    Vec3 cameraRight{1, 0, 0}, cameraUp{0, 1, 0}, cameraForward{0, 0, 1};
    float tanHalfFov = 0.577f;
    const Light* light = nullptr;
    float rootDepth = 0.0f; // of the root being collected

    std::vector<MeshItem> opaque;
    std::vector<MeshItem> seeThrough;
    std::vector<const LineRenderer*> lines;
    std::vector<const TrailRenderer*> trails;
    std::vector<const ParticleEffect*> effects;
    std::vector<const WorldText*> texts;
    struct Blob {
        Vec3 Position;
        float Radius;
        Vec4 Color;
    };
    std::vector<Blob> blobs;
    std::vector<Transparent> transparent;
    std::vector<MeshGroup> opaqueGroups, seeThroughGroups;
    std::vector<size_t> groupOf;
    std::vector<MeshInstance> instances;
    size_t instanceCapacity = 0; // bytes of the instance buffer's storage
    // Scratch lists kept across frames, so a steady frame allocates nothing new.
    std::vector<Particle> particles;
    std::vector<RibbonPoint> ribbon;
    std::vector<BatchVertex> ribbonCorners;
    std::vector<float> along;
};

} // namespace engine::backend
