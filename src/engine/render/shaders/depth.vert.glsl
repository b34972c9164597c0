layout(location = 0) in vec3 aPosition;
layout(location = 3) in mat4 aModel;  // per instance
uniform mat4 uMatrix;
void main() { gl_Position = uMatrix * (aModel * vec4(aPosition, 1.0)); }
