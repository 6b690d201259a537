// A disc of `tint` at its centre fading to nothing at its rim.
#version 440

layout(location = 0) in vec2 qt_TexCoord0;
layout(location = 0) out vec4 fragColor;

layout(std140, binding = 0) uniform buf {
    mat4 qt_Matrix;
    float qt_Opacity;
    vec4 tint;
};

void main() {
    float d = clamp(length(qt_TexCoord0 - vec2(0.5)) * 2.0, 0.0, 1.0);
    fragColor = tint * (1.0 - d) * qt_Opacity;
}
