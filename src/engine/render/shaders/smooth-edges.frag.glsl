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
