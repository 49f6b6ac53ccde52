flat in vec4 color;
flat in vec4 dashes; // dash, gap, dash, gap
flat in vec3 shape;
in vec2 place;
out vec4 fragment;

float inDash(float at, float start, float len)
{
    return clamp(min(at - start, start + len - at) + 0.5, 0.0, min(len, 1.0));
}

void main()
{
    float beyondEnds = max(max(-place.x, place.x - shape.x), 0.0);
    float coverage = clamp(shape.y + 0.5 - length(vec2(beyondEnds, place.y)), 0.0, 1.0);
    float period = dashes.x + dashes.y + dashes.z + dashes.w;
    if (period > 0.0) {
        float at = mod(shape.z + place.x + 0.5, period) - 0.5;
        coverage *= inDash(at, 0.0, dashes.x) + inDash(at, dashes.x + dashes.y, dashes.z);
    }
    fragment = vec4(color.rgb, color.a * coverage);
}
