layout(location = 0) in vec3 position;

// Only the depth, as the sun sees it.
void main()
{
    gl_Position = toClip * vec4(position, 1);
}
