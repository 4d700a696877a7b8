/*
 * GLSL text for two programs, whose variants the preprocessor picks from one source. In the mesh
 * pair, TEXTURED moves the lighting from the vertex stage to the fragment stage, so both stages
 * must be built with the same define for their outputs and inputs to match. In the batch pair,
 * aShape.x carries a mode that decides how the fragment stage reads the uv and the other three
 * shape numbers. Each string opens directly with its version line, because GLSL ES accepts nothing
 * but that on the first line.
 */
#include "engine/backend/gl/Shaders.h"

namespace engine::backend::Shaders {

// uToLight is used as it comes, so it must have unit length and point towards the light; the
// normal is normalised here because the matrix may scale it. The rim grows with the cube of
// `away`: halfway round, at 0.5, it adds 0.125 of uRimColor. uUnlit at 1 leaves the plain instance
// colour. The uv transform applies before the flip, so its offset counts v from the bottom: a v of
// 0.25 after it samples at 0.75.
const char* const MeshVertex = R"(#version 300 es
in vec3 aPosition;
in vec3 aNormal;
in mat4 aModel;
in mat3 aNormalMatrix;
in vec4 aColor;
uniform mat4 uViewProjection;
uniform vec3 uCameraPosition;
flat out vec4 vColor;
#ifdef TEXTURED
in vec2 aUv;
uniform vec4 uUvTransform; // xy scale, zw offset
out vec3 vNormal;
// From the surface to the eye: linear over a triangle, so interpolated it is exact at
// each fragment, and the fragment shader need not subtract.
out vec3 vToEye;
out vec2 vUv;
#else
// Untextured, a mesh's colour is the same over each instance, so its whole light is
// worked out at the vertices (exact on flat faces, where every vertex of a face has its
// normal; smooth on the round meshes, whose normals turn by under ten degrees from one
// vertex to the next) and each fragment only interpolates it.
uniform float uUnlit;
uniform vec3 uToLight;
uniform float uAmbient;
uniform vec3 uDiffuseColor;
uniform vec3 uRimColor;
out vec3 vLit; // premultiplied
#endif
void main() {
    vec4 world = aModel * vec4(aPosition, 1.0);
    vColor = aColor;
#ifdef TEXTURED
    vToEye = uCameraPosition - world.xyz;
    vNormal = aNormalMatrix * aNormal;
    // Texture coordinates count v from the picture's bottom; its rows are stored top down.
    vec2 uv = aUv * uUvTransform.xy + uUvTransform.zw;
    vUv = vec2(uv.x, 1.0 - uv.y);
#else
    vec3 n = normalize(aNormalMatrix * aNormal);
    vec3 toEye = normalize(uCameraPosition - world.xyz);
    float diffuse = max(dot(n, uToLight), 0.0);
    float away = 1.0 - max(dot(n, toEye), 0.0);
    vec3 lit = aColor.rgb * (uAmbient + diffuse * uDiffuseColor) + away * away * away * uRimColor;
    vLit = mix(lit, aColor.rgb, uUnlit) * aColor.a;
#endif
    gl_Position = uViewProjection * world;
}
)";

// Texels arrive premultiplied, so the colour is multiplied only by the instance's alpha, while the
// output alpha takes both. Unlit, a texel of red 0.5 and alpha 0.5 on a white instance of alpha
// 0.5 gives red 0.25 and alpha 0.25. vNormal and vToEye must not be zero, as inversesqrt has no
// result there. Without TEXTURED, vLit already holds the alpha and must not be multiplied again.
const char* const MeshFragment = R"(#version 300 es
precision highp float;
flat in vec4 vColor;
out vec4 fragColor;
#ifdef TEXTURED
in vec3 vNormal;
in vec3 vToEye;
in vec2 vUv;
uniform float uUnlit;
uniform vec3 uToLight;
uniform float uAmbient;
uniform vec3 uDiffuseColor; // the light's colour times (1 - ambient)
uniform vec3 uRimColor;     // the light's colour times the rim's strength
uniform sampler2D uTexture; // unit 0, as a sampler starts
#else
in vec3 vLit;
#endif
// One main, whatever the variant: the render benchmark's counting shader wraps it.
void main() {
#ifdef TEXTURED
    // A textured surface (the sea) may be larger than its view: its light varies across
    // a face, and is worked out at each fragment. Lambert, and a faint rim that keeps
    // silhouettes readable against a sky of a similar colour; the lengths are divided
    // out of the dot products rather than normalising the vectors, and the rim is cubed
    // by hand (pow() is a logarithm and an exponential): a software rasteriser pays for
    // every operation of every fragment.
    vec4 tex = texture(uTexture, vUv);
    vec3 albedo = vColor.rgb * tex.rgb;
    float toNormal = inversesqrt(dot(vNormal, vNormal));
    float diffuse = max(dot(vNormal, uToLight) * toNormal, 0.0);
    float away = 1.0 - max(dot(vNormal, vToEye) * toNormal * inversesqrt(dot(vToEye, vToEye)), 0.0);
    vec3 lit = albedo * (uAmbient + diffuse * uDiffuseColor) + away * away * away * uRimColor;
    vec3 rgb = mix(lit, albedo, uUnlit);
    fragColor = vec4(rgb * vColor.a, vColor.a * tex.a);
#else
    fragColor = vec4(vLit, vColor.a);
#endif
}
)";

// The slot and the mode travel as floats, so 0.5 is added before truncating to get the nearest
// whole number. A glyph's shape.w of 855327 unpacks to the bytes 13, 13 and 31; a shape.z of
// 235.125 gives an opacity of 235 / 255 and a rim of 0.125 * 16 = 2 pixels.
const char* const BatchVertex = R"(#version 300 es
in vec3 aPosition;
in vec2 aUv;
in vec4 aColor;
in vec4 aShape;
in float aSlot;
uniform mat4 uProjection;
out vec2 vUv;
out vec4 vColor;
out vec4 vShape;
out vec4 vOutline;
flat out int vSlot;
void main() {
    vSlot = int(aSlot + 0.5);
    vUv = aUv;
    vColor = aColor;
    vShape = aShape;
    vOutline = vec4(0.0);
    if (int(aShape.x + 0.5) == 1) {
        // A glyph's outline comes packed (see BatchVertex.h): unpacked here, where the
        // attribute is exact, not from an interpolated value.
        float rgb = aShape.w;
        vOutline = vec4(floor(rgb / 65536.0), mod(floor(rgb / 256.0), 256.0), mod(rgb, 256.0), floor(aShape.z)) / 255.0;
        vShape.z = fract(aShape.z) * 16.0;
    }
    gl_Position = uProjection * vec4(aPosition, 1.0);
}
)";

// GLSL ES 3.00 indexes sampler arrays by constants only, hence the ladder of slots; it covers 1,
// 2, 4 or 8 textures, and beyond 8 it would need more steps. In mode 2 the uv is the offset from
// the rectangle's centre: with half extents 50 by 20 and radius 10, the point (50, 0) gives q =
// (10, -10) and d = 0, half covered. Any mode above 2 draws a disc that fades from radius 0.25 to
// 1.
const char* const BatchFragment = R"(#version 300 es
precision highp float;
in vec2 vUv;
in vec4 vColor;
in vec4 vShape;
in vec4 vOutline;
flat in int vSlot;
out vec4 fragColor;
#if TEXTURE_SLOTS == 0
// Every texture of the draw is the white one.
vec4 Sample(vec2 uv) { return vec4(1.0); }
#else
uniform sampler2D uTextures[TEXTURE_SLOTS];
// The slot is the same over a whole primitive, so the branch never splits the pixels
// whose differences pick the picture's mipmap level.
vec4 Sample(vec2 uv) {
#define SLOT(i) if (vSlot == i) return texture(uTextures[i], uv);
#if TEXTURE_SLOTS > 1
    SLOT(0)
#endif
#if TEXTURE_SLOTS > 2
    SLOT(1) SLOT(2)
#endif
#if TEXTURE_SLOTS > 4
    SLOT(3) SLOT(4) SLOT(5) SLOT(6)
#endif
    return texture(uTextures[TEXTURE_SLOTS - 1], uv);
}
#endif
void main() {
    vec4 color = vec4(vColor.rgb * vColor.a, vColor.a);
    int mode = int(vShape.x + 0.5);
    // Sampled once for the modes that read it: a software rasteriser runs every branch.
    vec4 texel = Sample(vUv);
    if (mode == 0) {
        fragColor = texel * color;
    } else if (mode == 1) {
        // The texel is the distance to the glyph's edge (128 / 255 on it), scaled into
        // framebuffer pixels; fill and rim each ramp over one pixel, the fill over the
        // rim, and the label's alpha fades both as one.
        float d = (texel.r - 128.0 / 255.0) * vShape.y;
        float fill = clamp(d + 0.5, 0.0, 1.0);
        float rim = clamp(d + vShape.z + 0.5, 0.0, 1.0) * vOutline.a * (1.0 - fill);
        fragColor = vec4(vColor.rgb * fill + vOutline.rgb * rim, fill + rim) * vColor.a;
    } else if (mode == 2) {
        vec2 q = abs(vUv) - vShape.yz + vShape.w;
        float d = length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - vShape.w;
        float aa = max(fwidth(d), 1e-4);
        fragColor = color * clamp(0.5 - d / aa, 0.0, 1.0);
    } else {
        float r = length(vUv);
        fragColor = color * (1.0 - smoothstep(0.25, 1.0, r));
    }
}
)";

} // namespace engine::backend::Shaders
