// Lines as the device draws them, for views too crowded for weights and dashes to show.
layout(location = 0) in vec3 position;
layout(location = 1) in vec4 ownColor;

flat out vec4 color;
out float gl_ClipDistance[6];

void main()
{
    gl_Position = toClip * vec4(position, 1);
    color = tinted(ownColor);
    for (int plane = 0; plane < 6; ++plane)
        gl_ClipDistance[plane] = clipDistance(plane, position);
}
