#include "engine/render/ShaderSources.h"

#include "engine/render/SurfacePatterns.h"

namespace engine {

const char* const ShaderSources::litVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
uniform mat4 uModel;
uniform mat3 uNormalMatrix;
uniform mat4 uViewProjection;
uniform mat4 uShadowMatrix;
uniform float uShadowNormalOffset;
out vec3 vWorld;
out vec3 vNormal;
out vec3 vLocal;
out vec2 vUv;
out vec4 vShadowCoord;
void main() {
    vec4 world = uModel * vec4(aPosition, 1.0);
    vWorld = world.xyz;
    vNormal = normalize(uNormalMatrix * aNormal);
    vLocal = aPosition;
    vUv = aUv;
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
uniform vec4 uColor;
uniform vec4 uSecondaryColor;
uniform int uPattern;
uniform float uPatternScale;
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
    // Four filtered taps in a square, each a hardware 2×2 blend: soft edges without a blur pass.
    float sum = 0.0;
    for (int i = 0; i < 4; ++i) {
        vec2 offset = (vec2(float(i & 1), float(i >> 1)) - 0.5) * uShadowTexel * 1.6;
        sum += texture(uShadowMap, vec3(p.xy + offset, p.z - 0.0015));
    }
    return mix(1.0, sum * 0.25, uShadowStrength);
}

void main() {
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
    float fog = clamp((length(vWorld - uCameraPosition) - uFogRange.x) / max(uFogRange.y - uFogRange.x, 1e-3), 0.0, 1.0);
    fragColor = vec4(mix(color, uFogColor.rgb, fog * uFogColor.a), base.a);
}
)";

std::string ShaderSources::litFragment() {
    return std::string(litFragmentInputs) + SurfacePatterns::shaderFunctions() + litFragmentLighting;
}

const char* const ShaderSources::depthVertex = R"(
layout(location = 0) in vec3 aPosition;
uniform mat4 uMatrix;
void main() { gl_Position = uMatrix * vec4(aPosition, 1.0); }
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

}  // namespace engine
