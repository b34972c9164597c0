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
