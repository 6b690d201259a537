// A glass card's panel in one pass over the shared blurred picture of its
// backdrop: the card's part of the picture (nothing where the card lies
// beyond it), the tint over it, the sheen from `sheenStart` at the top-left
// corner to `sheenEnd` at the bottom-right over that, all kept inside the
// rounded box. The effect may cover only a band of the box, placed at
// `boxOrigin` within it; `frostRect` is the band's part of the picture, in
// the picture's texture coordinates.
#version 440

layout(location = 0) in vec2 qt_TexCoord0;
layout(location = 0) out vec4 fragColor;

layout(std140, binding = 0) uniform buf {
    mat4 qt_Matrix;
    float qt_Opacity;
    vec4 frostRect;
    vec2 boxSize;
    vec2 boxOrigin;
    vec2 areaSize;
    float radius;
    vec4 tint;
    vec4 sheenStart;
    vec4 sheenEnd;
};

layout(binding = 1) uniform sampler2D source;

void main() {
    vec2 p = boxOrigin + qt_TexCoord0 * areaSize;
    vec2 halfSize = boxSize * 0.5;
    vec2 q = abs(p - halfSize) - (halfSize - vec2(radius));
    float d = length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - radius;
    float cover = clamp(0.5 - d, 0.0, 1.0);

    vec2 at = frostRect.xy + qt_TexCoord0 * frostRect.zw;
    vec2 inside = step(vec2(0.0), at) * step(at, vec2(1.0));
    vec4 color = texture(source, at) * inside.x * inside.y;
    color = tint + color * (1.0 - tint.a);
    // Along the diagonal of a square as wide as the box's diagonal, centred on it.
    float along = 0.5 + dot(p - halfSize, vec2(0.70710678)) / length(boxSize);
    vec4 sheen = mix(sheenStart, sheenEnd, clamp(along, 0.0, 1.0));
    color = sheen + color * (1.0 - sheen.a);
    fragColor = color * cover * qt_Opacity;
}
