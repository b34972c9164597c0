#include "engine/render/ShaderSources.h"

#include "engine/render/SurfacePatterns.h"

namespace engine {

const char* const ShaderSources::litVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
// Per instance (see InstanceBatches).
layout(location = 3) in mat4 aModel;
layout(location = 7) in vec4 aColor;
layout(location = 8) in vec4 aSecondaryColor;
uniform mat4 uViewProjection;
uniform mat4 uShadowMatrix;
uniform float uShadowNormalOffset;
out vec3 vWorld;
out vec3 vNormal;
out vec3 vLocal;
out vec2 vUv;
out vec4 vShadowCoord;
flat out vec4 vColor;
flat out vec4 vSecondaryColor;
void main() {
    vec4 world = aModel * vec4(aPosition, 1.0);
    vWorld = world.xyz;
    // The cofactors are the inverse transpose scaled by the determinant: normals stay normal
    // under uneven scaling without a matrix inverse per vertex, and flip back when mirrored.
    mat3 m = mat3(aModel);
    mat3 cofactors = mat3(cross(m[1], m[2]), cross(m[2], m[0]), cross(m[0], m[1]));
    float handedness = dot(m[0], cofactors[0]) < 0.0 ? -1.0 : 1.0;
    vNormal = normalize(cofactors * aNormal) * handedness;
    vLocal = aPosition;
    vUv = aUv;
    vColor = aColor;
    vSecondaryColor = aSecondaryColor;
    // Looking the shadow up a little off the surface keeps lit faces free of acne.
    vShadowCoord = uShadowMatrix * vec4(vWorld + vNormal * uShadowNormalOffset, 1.0);
    gl_Position = uViewProjection * world;
}
)";

const char* const ShaderSources::litFragmentInputs = R"(
in vec3 vWorld;
in vec3 vNormal;
in vec3 vLocal;
in vec2 vUv;
in vec4 vShadowCoord;
flat in vec4 vColor;
flat in vec4 vSecondaryColor;
// The draw's colours, under the names the surface patterns read; main() sets them first.
vec4 uColor;
vec4 uSecondaryColor;
uniform int uPattern;
uniform float uPatternScale;
uniform int uOverlay;
uniform int uUnlit;
uniform int uReceiveShadows;
uniform vec3 uLightDirection;
uniform vec3 uLightColor;
uniform vec3 uSkyAmbient;
uniform vec3 uGroundAmbient;
uniform vec3 uCameraPosition;
uniform float uShadowStrength;
uniform float uShadowTexel;
uniform sampler2DShadow uShadowMap;
uniform vec4 uFogColor;
uniform vec2 uFogRange;
layout(location = 0) out vec4 fragColor;

// 0 or 1 in alternating bands of unit width, softened over one pixel so distant bands do not shimmer.
float bands(float x) {
    float w = max(fwidth(x), 1e-4);
    float t = abs(fract(x * 0.5) - 0.5) * 2.0;
    return smoothstep(0.5 - w, 0.5 + w, t);
}

)";

const char* const ShaderSources::litFragmentLighting = R"(
float sunVisibility() {
    if (uReceiveShadows == 0) return 1.0;
    vec3 p = vShadowCoord.xyz / vShadowCoord.w;
    if (p.z >= 1.0 || p.x <= 0.0 || p.y <= 0.0 || p.x >= 1.0 || p.y >= 1.0) return 1.0;
    float depth = p.z - 0.0015;
    // One filtered tap is a hardware 2×2 blend already; four in a square soften the edge further.
    if (kShadowTaps == 1) return mix(1.0, texture(uShadowMap, vec3(p.xy, depth)), uShadowStrength);
    float sum = 0.0;
    for (int i = 0; i < 4; ++i) {
        vec2 offset = (vec2(float(i & 1), float(i >> 1)) - 0.5) * uShadowTexel * 1.6;
        sum += texture(uShadowMap, vec3(p.xy + offset, depth));
    }
    return mix(1.0, sum * 0.25, uShadowStrength);
}

void main() {
    uColor = vColor;
    uSecondaryColor = vSecondaryColor;
    vec4 base = surfaceColor();
    vec3 color = base.rgb;
    if (uUnlit == 0) {
        vec3 n = normalize(vNormal);
        if (!gl_FrontFacing) n = -n;
        vec3 toLight = -uLightDirection;
        float facing = max(dot(n, toLight), 0.0);
        float sun = facing > 0.0 ? sunVisibility() : 1.0;
        vec3 ambient = mix(uGroundAmbient, uSkyAmbient, n.y * 0.5 + 0.5);
        vec3 toEye = normalize(uCameraPosition - vWorld);
        float shine = pow(max(dot(n, normalize(toLight + toEye)), 0.0), 48.0) * 0.2 * step(0.0001, facing);
        color = base.rgb * (ambient + uLightColor * facing * sun) + uLightColor * shine * sun;
    }
    if (uOverlay != 0) {
        vec4 over = overlayColor();
        color = mix(color, over.rgb, over.a);
    }
    float fog = clamp((length(vWorld - uCameraPosition) - uFogRange.x) / max(uFogRange.y - uFogRange.x, 1e-3), 0.0, 1.0);
    fragColor = vec4(mix(color, uFogColor.rgb, fog * uFogColor.a), base.a);
}
)";

std::string ShaderSources::litFragment(int shadowTaps, bool discarding) {
    // A constant, so the compiler drops the taps not taken.
    const std::string taps = "const int kShadowTaps = " + std::to_string(shadowTaps == 1 ? 1 : 4) + ";\n";
    return taps + litFragmentInputs + SurfacePatterns::shaderFunctions(discarding) + litFragmentLighting;
}

const char* const ShaderSources::depthVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 3) in mat4 aModel;  // per instance
uniform mat4 uMatrix;
void main() { gl_Position = uMatrix * (aModel * vec4(aPosition, 1.0)); }
)";

const char* const ShaderSources::depthFragment = R"(
void main() {}
)";

const char* const ShaderSources::spriteVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec4 aColor;
layout(location = 2) in vec2 aUv;
uniform mat4 uViewProjection;
out vec4 vColor;
out vec2 vUv;
void main() {
    vColor = aColor;
    vUv = aUv;
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
)";

const char* const ShaderSources::spriteFragment = R"(
in vec4 vColor;
in vec2 vUv;
uniform int uRound;
layout(location = 0) out vec4 fragColor;
void main() {
    float alpha = vColor.a;
    if (uRound == 1) alpha *= 1.0 - smoothstep(0.55, 1.0, length(vUv * 2.0 - 1.0));
    if (alpha < 0.003) discard;
    fragColor = vec4(vColor.rgb, alpha);
}
)";

const char* const ShaderSources::screenVertex = R"(
out vec2 vUv;
void main() {
    // One triangle that covers the screen, from the vertex number alone: no buffers to bind.
    vec2 corner = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
    vUv = corner;
    gl_Position = vec4(corner * 2.0 - 1.0, 0.0, 1.0);
}
)";

const char* const ShaderSources::smoothEdgesFragment = R"(
in vec2 vUv;
uniform sampler2D uScene;
uniform vec2 uTexel;
layout(location = 0) out vec4 fragColor;

float luma(vec3 c) { return dot(c, vec3(0.299, 0.587, 0.114)); }

void main() {
    // The scene is the output's size: the pixel's own texel, unfiltered.
    vec3 centre = texelFetch(uScene, ivec2(gl_FragCoord.xy), 0).rgb;
    // Taps on the pixel's corners: each is a free 2×2 average of its neighbours.
    float nw = luma(texture(uScene, vUv + vec2(-0.5, 0.5) * uTexel).rgb);
    float ne = luma(texture(uScene, vUv + vec2(0.5, 0.5) * uTexel).rgb);
    float sw = luma(texture(uScene, vUv + vec2(-0.5, -0.5) * uTexel).rgb);
    float se = luma(texture(uScene, vUv + vec2(0.5, -0.5) * uTexel).rgb);
    float m = luma(centre);
    float lo = min(m, min(min(nw, ne), min(sw, se)));
    float hi = max(m, max(max(nw, ne), max(sw, se)));
    if (hi - lo < max(0.06, hi * 0.15)) {
        fragColor = vec4(centre, 1.0);
        return;
    }
    // Across the brightness gradient is along the edge: blend a few taps on that line.
    vec2 along = vec2((sw + se) - (nw + ne), (ne + se) - (nw + sw));
    float reduce = max((nw + ne + sw + se) * 0.03125, 1.0 / 128.0);
    along = clamp(along / (min(abs(along.x), abs(along.y)) + reduce), vec2(-4.0), vec2(4.0)) * uTexel;
    vec3 inner = 0.5 * (texture(uScene, vUv - along / 6.0).rgb + texture(uScene, vUv + along / 6.0).rgb);
    vec3 outer = 0.5 * inner + 0.25 * (texture(uScene, vUv - along * 0.5).rgb + texture(uScene, vUv + along * 0.5).rgb);
    // The wide blend overshoots where the line runs off the edge: keep the narrow one there.
    float l = luma(outer);
    fragColor = vec4(l < lo || l > hi ? inner : outer, 1.0);
}
)";

const char* const ShaderSources::layerVertex = R"(
layout(location = 0) in vec2 aPixel;
uniform vec2 uSize;
void main() { gl_Position = vec4(aPixel / uSize * 2.0 - 1.0, 0.0, 1.0); }
)";

const char* const ShaderSources::layerFragment = R"(
uniform sampler2D uLayer;
layout(location = 0) out vec4 fragColor;
// The layer is the output's size: each pixel takes its own texel, unfiltered.
void main() { fragColor = texelFetch(uLayer, ivec2(gl_FragCoord.xy), 0); }
)";

}  // namespace engine
