// The gleam across the brand mark, only where the mark is opaque: a white
// band along the line from (2.8 sweep - 1.4, -1) to (2.8 sweep - 0.6, 1),
// in the square's -1 to 1 coordinates, at 0.55 in its middle and gone at
// 0.35 and 0.65 of the line.
#version 440

layout(location = 0) in vec2 qt_TexCoord0;
layout(location = 0) out vec4 fragColor;

layout(std140, binding = 0) uniform buf {
    mat4 qt_Matrix;
    float qt_Opacity;
    float sweep;
};

layout(binding = 1) uniform sampler2D source;

void main() {
    vec2 from = vec2(2.8 * sweep - 1.4, -1.0);
    vec2 along = vec2(2.8 * sweep - 0.6, 1.0) - from;
    float t = dot(qt_TexCoord0 * 2.0 - 1.0 - from, along) / dot(along, along);
    float light = 0.55 * max(0.0, 1.0 - abs(t - 0.5) / 0.15);
    fragColor = vec4(light) * texture(source, qt_TexCoord0).a * qt_Opacity;
}
