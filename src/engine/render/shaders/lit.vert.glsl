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
