uniform sampler2D uLayer;
layout(location = 0) out vec4 fragColor;
// The layer is the output's size: each pixel takes its own texel, unfiltered.
void main() { fragColor = texelFetch(uLayer, ivec2(gl_FragCoord.xy), 0); }
