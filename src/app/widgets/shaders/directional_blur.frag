// One pass of a Gaussian blur along `direction` (in texture coordinates per
// sample); two passes, across and down, make the full blur.
#version 440

layout(location = 0) in vec2 qt_TexCoord0;
layout(location = 0) out vec4 fragColor;

layout(std140, binding = 0) uniform buf {
    mat4 qt_Matrix;
    float qt_Opacity;
    vec2 direction;
    float sigma;
};

layout(binding = 1) uniform sampler2D source;

void main() {
    if (sigma < 0.01) {
        fragColor = texture(source, qt_TexCoord0) * qt_Opacity;
        return;
    }
    // 25 samples cover three sigmas on each side at any strength.
    vec4 sum = vec4(0.0);
    float total = 0.0;
    float spread = sigma / 4.0;
    for (int i = -12; i <= 12; ++i) {
        float x = float(i) * spread;
        float weight = exp(-0.5 * x * x / (sigma * sigma));
        sum += texture(source, qt_TexCoord0 + direction * x) * weight;
        total += weight;
    }
    fragColor = sum / total * qt_Opacity;
}
