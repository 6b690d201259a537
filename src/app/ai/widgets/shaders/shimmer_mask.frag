// Paints the source's shape muted, with a bright band centred at `band`
// (a fraction of the width, from the start edge) fading over a quarter of
// the width on either side.
#version 440

layout(location = 0) in vec2 qt_TexCoord0;
layout(location = 0) out vec4 fragColor;

layout(std140, binding = 0) uniform buf {
    mat4 qt_Matrix;
    float qt_Opacity;
    vec4 mutedColor;
    vec4 brightColor;
    float band;
    float rightToLeft;
};

layout(binding = 1) uniform sampler2D source;

void main() {
    float x = rightToLeft > 0.5 ? 1.0 - qt_TexCoord0.x : qt_TexCoord0.x;
    float lower = clamp(band - 0.25, 0.0, 1.0);
    float middle = clamp(band, 0.0, 1.0);
    float upper = clamp(band + 0.25, 0.0, 1.0);
    float light = 0.0;
    if (x >= lower && x <= middle && middle > lower)
        light = (x - lower) / (middle - lower);
    else if (x > middle && x <= upper && upper > middle)
        light = 1.0 - (x - middle) / (upper - middle);
    fragColor = mix(mutedColor, brightColor, light) * texture(source, qt_TexCoord0).a * qt_Opacity;
}
