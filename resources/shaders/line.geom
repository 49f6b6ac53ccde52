// Widens a segment into a strip on the screen, with a margin for its soft border.
layout(lines) in;
layout(triangle_strip, max_vertices = 4) out;

in End {
    vec3 position;
    vec4 color;
    vec4 dashes;
    float along;
    float width;
} ends[];

flat out vec4 color;
flat out vec4 dashes;
flat out vec3 shape; // length, half width, dash phase
out vec2 place;      // along and across, from the start

vec2 kept = vec2(0, 1);

void keepPositive(float atStart, float atEnd)
{
    if (atStart < 0.0)
        kept.x = atEnd < 0.0 ? 2.0 : max(kept.x, atStart / (atStart - atEnd));
    else if (atEnd < 0.0)
        kept.y = min(kept.y, atStart / (atStart - atEnd));
}

void main()
{
    vec4 a = gl_in[0].gl_Position, b = gl_in[1].gl_Position;
    for (int plane = 0; plane < clipPlaneCount; ++plane)
        keepPositive(clipDistance(plane, ends[0].position), clipDistance(plane, ends[1].position));
    keepPositive(a.w + a.z, b.w + b.z);
    // Far outside the window a segment would lose precision and cost time.
    for (int axis = 0; axis < 2; ++axis) {
        keepPositive(1.1 * a.w + a[axis], 1.1 * b.w + b[axis]);
        keepPositive(1.1 * a.w - a[axis], 1.1 * b.w - b[axis]);
    }
    if (kept.x > kept.y)
        return;

    vec3 from = toPixels(mix(a, b, kept.x)), to = toPixels(mix(a, b, kept.y));
    float skipped = a.w + a.z > 0.0 ? distance(toPixels(a).xy, from.xy) : 0.0;

    // Level and upright lines cover whole pixels, which keeps a plan crisp.
    float width = ends[0].width;
    for (int axis = 0; axis < 2; ++axis) {
        if (abs(from[axis] - to[axis]) < 0.01 && abs(from[1 - axis] - to[1 - axis]) > 2.0) {
            width = max(round(width), 1.0);
            from[axis] = to[axis] = floor(from[axis] - width / 2.0 + 0.51) + width / 2.0;
        }
    }

    float len = distance(from.xy, to.xy);
    vec2 along = len > 0.001 ? (to.xy - from.xy) / len : vec2(1, 0);
    vec2 across = vec2(-along.y, along.x);
    float reach = width / 2.0 + 0.5;
    for (int corner = 0; corner < 4; ++corner) {
        vec2 side = vec2(corner < 2 ? -reach : reach, corner % 2 == 0 ? -reach : reach);
        gl_Position = fromPixels((corner < 2 ? from : to) + vec3(along * side.x + across * side.y, 0));
        color = ends[0].color;
        dashes = ends[0].dashes;
        shape = vec3(len, width / 2.0, ends[0].along + skipped);
        place = side + vec2(corner < 2 ? 0.0 : len, 0);
        EmitVertex();
    }
}
