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
