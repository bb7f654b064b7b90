/*
 * Holds the GLSL for surfaces, their shadows, flat pictures, the sky and the final colour grading.
 * The vertex texts pass world positions, texture places and colours on to the fragment texts,
 * which share the view block, the fog curve and the sky gradient. The meaning of the four parts of
 * `uSurface` differs from program to program, so whoever sets it must know which one is current.
 * Where a part says "covers what is behind", 1 blends over the background and 0 writes no alpha,
 * which adds the colour to it.
 */
#include "engine/render/gpu/shader_sources.hpp"

// Colours are display colours throughout, and every fragment leaves multiplied by its alpha. Lights are summed as
// squares, which is close enough to summing them linearly and needs no conversions.
namespace Fenwyr::Engine::ShaderSources {

// The block mirrors `ViewUniforms`.
const char* const kCommon = R"(
precision highp float;
precision highp int;
precision highp sampler2D;
precision highp sampler2DShadow;

layout(std140) uniform ViewBlock {
    mat4 worldToSun;
    vec4 cascadeRects[4];
    vec4 cascadeEnds;
    vec4 cascadeTexelSizes;
    vec3 eye;           float time;
    vec3 forward;       float orthographic;
    vec3 rightEdge;     float nearClip;
    vec3 topEdge;       float farClip;
    vec3 towardsSun;    float shadowStrength;
    vec3 sunColor;      float shadowDistance;
    vec3 ambientAbove;  float fogStart;
    vec3 ambientBelow;  float fogDensity;
    vec3 zenithColor;   float reflections;
    vec4 horizonColor;
    vec4 cloudColor;
    vec2 shadowTexel;
};

float FogAt(float range) {
    float fog = clamp((range - fogStart) * fogDensity, 0.0, 1.0);
    return fog * (2.0 - fog);
}
)";

// ToDistance turns a depth buffer value back into a distance along the view: 0 gives the near
// plane and 1 the far plane in both projections. With planes at 1 and 100, a depth of 0.5 is about
// 1.98 in perspective and 50.5 in orthographic. GapBehind fetches by pixel and not by texture
// place, so `uSceneDepth` must have the same size as the target being drawn. SkyGradient cubes the
// lowness, so the horizon colour falls off quickly: at a height of 0.5 only an eighth of it is
// left.
const char* const kFragmentCommon = R"(
uniform sampler2D uColorMap;
uniform sampler2D uSceneDepth;
uniform sampler2D uNoise;
out vec4 fragment;

vec3 SkyGradient(vec3 direction) {
    float low = 1.0 - max(direction.y, 0.0);
    return mix(zenithColor, horizonColor.rgb, low * low * low);
}

float ToDistance(float depth) {
    float perspective = nearClip * farClip / (farClip - depth * (farClip - nearClip));
    return mix(perspective, mix(nearClip, farClip, depth), orthographic);
}

// How far the opaque scene lies behind this fragment.
float GapBehind() {
    return ToDistance(texelFetch(uSceneDepth, ivec2(gl_FragCoord.xy), 0).r) - ToDistance(gl_FragCoord.z);
}
)";

// Each `mat3x4` holds the three rows of an affine transform, which is why vectors stand on its
// left; as an attribute it takes locations 6 to 8. The bone texture packs 256 bones to a row at
// three texels each, so bone 300 starts at texel (132, 1). Weights are not normalised here and
// must add up to 1, or the mesh shrinks or swells towards the origin. The cofactors are the
// inverse transpose times the determinant, so a mirrored transform would turn normals inwards; the
// handedness in `aInstance.z` turns them back.
const char* const kMeshVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
layout(location = 4) in vec4 aBones;
layout(location = 5) in vec4 aWeights;
layout(location = 6) in mat3x4 aTransform;
layout(location = 9) in vec3 aInstance; // first bone, receives shadows, handedness

uniform mat4 uViewProjection;
uniform vec4 uColor;
uniform vec4 uUvTransform;
uniform sampler2D uBones;

out vec4 vColor;
out vec2 vUv;
#ifndef DEPTH_ONLY
out vec3 vPosition;
out vec4 vNormal; // w: receives shadows
#endif

mat3x4 Bone(float bone) {
    int index = int(aInstance.x + bone);
    ivec2 texel = ivec2((index & 255) * 3, index >> 8);
    return mat3x4(texelFetch(uBones, texel, 0), texelFetch(uBones, texel + ivec2(1, 0), 0),
                  texelFetch(uBones, texel + ivec2(2, 0), 0));
}

void main() {
#ifdef SKINNED
    mat3x4 rows = Bone(aBones.x) * aWeights.x + Bone(aBones.y) * aWeights.y + Bone(aBones.z) * aWeights.z +
                  Bone(aBones.w) * aWeights.w;
#else
    mat3x4 rows = aTransform;
#endif
    vec3 position = vec4(aPosition, 1.0) * rows;
    gl_Position = uViewProjection * vec4(position, 1.0);
    vColor = aColor * uColor;
    vUv = aUv * uUvTransform.xy + uUvTransform.zw;
#ifndef DEPTH_ONLY
    // The cofactors keep normals upright under uneven scale.
    mat3 cofactors = mat3(cross(rows[1].xyz, rows[2].xyz), cross(rows[2].xyz, rows[0].xyz),
                          cross(rows[0].xyz, rows[1].xyz));
    vPosition = position;
    vNormal = vec4(normalize(aNormal * cofactors) * aInstance.z, aInstance.y);
#endif
}
)";

const char* const kMeshFragment = R"(
uniform sampler2DShadow uShadows;
uniform vec3 uEmission;
uniform vec4 uSurface; // smoothness, alpha cutoff, uses alpha, covers what is behind

in vec4 vColor;
in vec2 vUv;
in vec3 vPosition;
in vec4 vNormal;

float Sunlight(vec3 normal) {
#ifdef SHADOWS
    float depth = dot(vPosition - eye, forward);
    vec4 reached = step(vec4(-1e9, cascadeEnds.xyz), vec4(depth));
    vec4 chosen = reached - vec4(reached.yzw, 0.0);
    vec4 rect = mat4(cascadeRects[0], cascadeRects[1], cascadeRects[2], cascadeRects[3]) * chosen;
    vec3 place = (worldToSun * vec4(vPosition + normal * 1.6 * dot(cascadeTexelSizes, chosen), 1.0)).xyz;
    place.xy = place.xy * rect.xy + rect.zw;
#ifdef SOFT
    vec3 across = vec3(shadowTexel * vec2(0.9, 0.35), 0.0);
    vec3 along = vec3(shadowTexel * vec2(-0.35, 0.9), 0.0);
    float lit = 0.25 * (texture(uShadows, place + across) + texture(uShadows, place - across) +
                        texture(uShadows, place + along) + texture(uShadows, place - along));
#else
    float lit = texture(uShadows, place);
#endif
    float inRange = clamp((1.0 - depth / shadowDistance) * 6.0, 0.0, 1.0);
    return mix(1.0, lit, inRange * shadowStrength * vNormal.w);
#else
    return 1.0;
#endif
}

vec3 SurfaceNormal() {
#if defined(WATER)
    vec2 ripples = texture(uNoise, vPosition.xz * 0.045 + time * vec2(0.011, 0.007)).xy +
                   texture(uNoise, vPosition.zx * 0.11 - time * vec2(0.013, 0.021)).xy - 1.0;
    return normalize(vNormal.xyz + vec3(ripples.x, 0.0, ripples.y) * 0.28);
#elif defined(FACETED)
    vec3 facet = normalize(cross(dFdx(vPosition), dFdy(vPosition)));
    return dot(facet, vNormal.xyz) < 0.0 ? -facet : facet;
#else
    return normalize(gl_FrontFacing ? vNormal.xyz : -vNormal.xyz);
#endif
}

void main() {
    vec4 albedo = vColor;
#ifdef TEXTURED
    vec4 texel = texture(uColorMap, vUv);
    albedo *= vec4(texel.rgb / max(texel.a, 0.004), texel.a);
#endif
#ifdef CUTOUT
    if (albedo.a < uSurface.y) {
        discard;
    }
#endif
    float range = length(eye - vPosition);
    vec3 color = albedo.rgb;
#ifndef UNLIT
    vec3 normal = SurfaceNormal();
#ifdef FACETED
    color *= 0.92 + 0.16 * texture(uNoise, vPosition.xz * 0.07).z;
#endif
#ifdef WATER
    float gap = GapBehind() * max(abs(eye.y - vPosition.y) / range, 0.15);
    // Depth over the bed's slope is the distance to the shore, so a wide shallow gets a rim of foam and not a sheet.
    float slope = fwidth(gap) / max(length(fwidth(vPosition.xz)), 1e-5);
    float toShore = gap / clamp(slope, 0.02, 0.4);
    float swell = 0.12 * sin(time * 1.3 + vPosition.x * 0.6 + vPosition.z * 0.4);
    float foam = 1.0 - smoothstep(0.3, 0.5, toShore + normal.x * 2.0 + swell);
    float deep = 1.0 - exp(-gap * 0.7);
    color = mix(mix(color + vec3(0.12, 0.22, 0.14), color, deep), vec3(1.0), foam * 0.85);
    albedo.a = max(albedo.a * mix(0.45, 1.0, deep), foam * 0.8) * clamp(toShore * 12.0, 0.0, 1.0);
#endif
    float sunlight = Sunlight(normal);
    vec3 ambient = mix(ambientBelow, ambientAbove, normal.y * 0.5 + 0.5);
    color *= sqrt(ambient * ambient + sunColor * sunColor * (max(dot(normal, towardsSun), 0.0) * sunlight));
#ifdef GLOSSY
    vec3 towardsEye = (eye - vPosition) / range;
    float grazing = 1.0 - clamp(dot(normal, towardsEye), 0.0, 1.0);
    float mirror = reflections * uSurface.x * mix(0.05, 0.7, grazing * grazing * grazing);
    float highlight = pow(max(dot(normal, normalize(towardsEye + towardsSun)), 0.0), exp2(2.0 + 7.0 * uSurface.x));
    color = mix(color, SkyGradient(reflect(-towardsEye, normal)), mirror);
    color += sunColor * (highlight * sunlight * uSurface.x * uSurface.x);
#endif
#endif
    float alpha = mix(1.0, albedo.a, uSurface.z);
    color = mix(color + uEmission, horizonColor.rgb * uSurface.w, FogAt(range));
    fragment = vec4(color * alpha, alpha * uSurface.w);
}
)";

// Only depth matters here, so no colour is written and the body is empty without CUTOUT. With it,
// the test uses the same product of alphas and the same cutoff as the textured mesh, so the holes
// in a shadow match those in the surface.
const char* const kShadowFragment = R"(
#ifdef CUTOUT
uniform vec4 uSurface;
in vec4 vColor;
in vec2 vUv;
#endif

void main() {
#ifdef CUTOUT
    if (texture(uColorMap, vUv).a * vColor.a < uSurface.y) {
        discard;
    }
#endif
}
)";

// Positions arrive in world space, with no transform of their own. Texture places arrive in
// texels: texel 32 of a picture 128 wide becomes 0.25. Fog is worked out per vertex and lowers
// alpha instead of mixing in the horizon colour, so a distant picture vanishes.
const char* const kFlatVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aTexel;
layout(location = 2) in vec4 aColor;

uniform mat4 uViewProjection;
uniform vec4 uSurface; // size of a texel (2), fades in fog, covers what is behind

out vec2 vUv;
out vec4 vColor;

void main() {
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
    float alpha = aColor.a * (1.0 - uSurface.z * FogAt(distance(eye, aPosition)));
    vUv = aTexel * uSurface.xy;
    vColor = vec4(aColor.rgb * alpha, alpha * uSurface.w);
}
)";

// The vertex colour is already multiplied by its alpha, so scaling all four channels fades a
// fragment evenly. SOFT does this near the scene behind, to hide the hard line where a picture
// cuts into it: a gap of 0.2 gives half strength, and 0.4 or more gives full.
const char* const kFlatFragment = R"(
in vec2 vUv;
in vec4 vColor;

void main() {
    // The bias keeps a picture sharp until it is well below its own size.
    fragment = texture(uColorMap, vUv, -0.4) * vColor;
#ifdef SOFT
    fragment *= clamp(GapBehind() * 2.5, 0.0, 1.0);
#endif
}
)";

// Three vertices without attributes make one triangle, (-1, -1), (3, -1) and (-1, 3), that covers
// the whole screen. Its depth is that of the far plane, so a strict less-than test against a depth
// cleared to 1 would reject it.
const char* const kFullScreenVertex = R"(
out vec2 vPlace;

void main() {
    vPlace = vec2(gl_VertexID == 1 ? 3.0 : -1.0, gl_VertexID == 2 ? 3.0 : -1.0);
    gl_Position = vec4(vPlace, 1.0, 1.0);
}
)";

// In an orthographic view the edges drop out and every pixel looks along `forward`, giving one
// colour. The added 0.3 keeps the cloud lookup finite at the horizon, where clouds are also faded
// out to hide the stretched noise. The sun's glow fades in over the first 0.05 of height, so it
// never shows below the horizon.
const char* const kSkyFragment = R"(
in vec2 vPlace;

void main() {
    vec3 direction = normalize(forward + (rightEdge * vPlace.x + topEdge * vPlace.y) * (1.0 - orthographic));
    float height = max(direction.y, 0.0);
    float nearSun = max(dot(direction, towardsSun), 0.0);
    float glow = pow(nearSun, 24.0) * 0.22 + smoothstep(0.9988, 0.9992, nearSun);
    vec3 color = SkyGradient(direction) + sunColor * glow * min(height * 20.0, 1.0);

    vec2 overhead = direction.xz / (height + 0.3) * 0.2 + time * 0.0012;
    float density = texture(uNoise, overhead).z * 0.75 + texture(uNoise, overhead * 3.7).x * 0.25;
    float cloud = smoothstep(0.5, 0.58, density) * smoothstep(0.02, 0.2, height);
    vec3 shaded = cloudColor.rgb * (1.0 - 0.12 * smoothstep(0.56, 0.72, density));
    fragment = vec4(mix(color, shaded, cloud * cloudColor.a), 1.0);
}
)";

// An exposure, contrast and saturation of 1 leave the picture unchanged. The grey that contrast
// pivots on is scaled by alpha because the colours are too; a fixed 0.5 would tint transparent
// areas. `corner` is 0 in the middle, 0.5 halfway along an edge and 1 in a corner, so a vignette
// of 0.4 darkens edges by a tenth and corners by 40 percent.
const char* const kCompositeFragment = R"(
uniform vec4 uUvTransform;
uniform vec4 uSurface; // exposure, contrast, saturation, vignette

in vec2 vPlace;

void main() {
    vec4 scene = texture(uColorMap, vPlace * uUvTransform.xy + uUvTransform.zw);
    vec3 color = mix(vec3(0.5 * scene.a), scene.rgb * uSurface.x, uSurface.y);
    color = mix(vec3(dot(color, vec3(0.3, 0.59, 0.11))), color, uSurface.z);
    float corner = 0.5 * dot(vPlace, vPlace);
    fragment = vec4(color * (1.0 - uSurface.w * corner * corner), scene.a);
}
)";

} // namespace Fenwyr::Engine::ShaderSources
