layout(location = 0) in vec3 position;
layout(location = 1) in vec4 ownColor;
layout(location = 2) in vec2 pixelOffset;
layout(location = 3) in vec2 ownTexel;

flat out vec4 color;
out vec2 texel;
out float gl_ClipDistance[6];

void main()
{
    gl_Position = toClip * vec4(position, 1);
    gl_Position.xy += pixelOffset * pixelRatio * 2.0 / viewport * gl_Position.w;
    color = tinted(ownColor);
    texel = ownTexel;
    for (int plane = 0; plane < 6; ++plane)
        gl_ClipDistance[plane] = clipDistance(plane, position);
}
