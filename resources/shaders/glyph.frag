uniform sampler2D atlas;
uniform float fieldRange;

flat in vec4 color;
in vec2 texel;
out vec4 fragment;

float inkAt(vec2 at, float texelsPerSample)
{
    float inside = (texture(atlas, at / textureSize(atlas, 0)).r - 0.5) * fieldRange;
    return clamp(inside / texelsPerSample + 0.5, 0.0, 1.0);
}

void main()
{
    // Four samples a pixel keep the thin strokes of small letters.
    vec2 dx = dFdx(texel) / 4.0, dy = dFdy(texel) / 4.0;
    float texelsPerSample = clamp(length(dx) + length(dy), 0.001, fieldRange / 2.0);
    float ink = inkAt(texel + dx + dy, texelsPerSample) + inkAt(texel + dx - dy, texelsPerSample) +
                inkAt(texel - dx + dy, texelsPerSample) + inkAt(texel - dx - dy, texelsPerSample);
    fragment = vec4(color.rgb, color.a * pow(ink / 4.0, 0.8));
}
