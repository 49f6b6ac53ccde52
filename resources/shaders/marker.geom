layout(points) in;
layout(triangle_strip, max_vertices = 4) out;

in Marker {
    vec4 color;
    vec4 rim;
    vec2 shapeAndRadius;
} markers[];

flat out vec4 color;
flat out vec4 rim;
flat out vec2 shapeAndRadius;
out vec2 place;

void main()
{
    if (gl_in[0].gl_Position.w <= 0.0)
        return;
    vec2 center = floor(toPixels(gl_in[0].gl_Position).xy) + 0.5;
    float reach = markers[0].shapeAndRadius.y * 1.5 + 2.0 * pixelRatio;
    for (int corner = 0; corner < 4; ++corner) {
        place = vec2(corner < 2 ? -reach : reach, corner % 2 == 0 ? -reach : reach);
        gl_Position = fromPixels(vec3(center + place, 0));
        color = markers[0].color;
        rim = markers[0].rim;
        shapeAndRadius = markers[0].shapeAndRadius;
        EmitVertex();
    }
}
