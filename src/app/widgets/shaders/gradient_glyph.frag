// Paints the source's shape with a left-to-right gradient of three colours.
#version 440

layout(location = 0) in vec2 qt_TexCoord0;
layout(location = 0) out vec4 fragColor;

layout(std140, binding = 0) uniform buf {
    mat4 qt_Matrix;
    float qt_Opacity;
    vec4 startColor;
    vec4 middleColor;
    vec4 endColor;
};

layout(binding = 1) uniform sampler2D source;

void main() {
    float x = qt_TexCoord0.x;
    vec4 color = x < 0.5 ? mix(startColor, middleColor, x * 2.0)
                         : mix(middleColor, endColor, (x - 0.5) * 2.0);
    fragColor = color * texture(source, qt_TexCoord0).a * qt_Opacity;
}
