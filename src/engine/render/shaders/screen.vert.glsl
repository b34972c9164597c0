out vec2 vUv;
void main() {
    // One triangle that covers the screen, from the vertex number alone: no buffers to bind.
    vec2 corner = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
    vUv = corner;
    gl_Position = vec4(corner * 2.0 - 1.0, 0.0, 1.0);
}
