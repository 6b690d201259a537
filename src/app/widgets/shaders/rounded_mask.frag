// Keeps the source inside a rounded box of `radius` and fades its left and
// right edges over the given fractions of the width. The effect may cover
// only a band of the box, placed at `boxOrigin` within it.
#version 440

layout(location = 0) in vec2 qt_TexCoord0;
layout(location = 0) out vec4 fragColor;

layout(std140, binding = 0) uniform buf {
    mat4 qt_Matrix;
    float qt_Opacity;
    vec2 boxSize;
    vec2 boxOrigin;
    vec2 areaSize;
    float radius;
    float fadeStart;
    float fadeEnd;
};

layout(binding = 1) uniform sampler2D source;

void main() {
    vec2 p = boxOrigin + qt_TexCoord0 * areaSize;
    vec2 halfSize = boxSize * 0.5;
    vec2 q = abs(p - halfSize) - (halfSize - vec2(radius));
    float d = length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - radius;
    float cover = clamp(0.5 - d, 0.0, 1.0);
    float x = qt_TexCoord0.x;
    float fade = 1.0;
    if (fadeStart > 0.0)
        fade = min(fade, clamp(x / fadeStart, 0.0, 1.0));
    if (fadeEnd > 0.0)
        fade = min(fade, clamp((1.0 - x) / fadeEnd, 0.0, 1.0));
    fragColor = texture(source, qt_TexCoord0) * cover * fade * qt_Opacity;
}
