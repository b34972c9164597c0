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
