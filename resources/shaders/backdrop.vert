// One triangle that covers the window.
uniform vec3 bottom;
uniform vec3 top;

out vec3 color;

void main()
{
    vec2 corner = vec2(gl_VertexID == 1 ? 3 : -1, gl_VertexID == 2 ? 3 : -1);
    gl_Position = vec4(corner, 0, 1);
    color = mix(bottom, top, (corner.y + 1.0) / 2.0);
}
