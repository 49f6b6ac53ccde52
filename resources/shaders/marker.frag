flat in vec4 color;
flat in vec4 rim;
flat in vec2 shapeAndRadius;
in vec2 place;
out vec4 fragment;

const int disc = 0, square = 1, diamond = 2, triangle = 3, plus = 4, ring = 5;

// How far outside the symbol the pixel lies.
float outside()
{
    float radius = shapeAndRadius.y;
    vec2 folded = abs(place);
    switch (int(shapeAndRadius.x)) {
    case square:
        return max(folded.x, folded.y) - radius;
    case diamond:
        return (folded.x + folded.y - radius * 1.3) * 0.707;
    case triangle:
        return max(-place.y, 0.5 * place.y + 0.866 * folded.x) - radius * 0.7;
    case plus:
        return max(min(folded.x, folded.y) - 0.5 * pixelRatio, max(folded.x, folded.y) - radius);
    case ring:
        return abs(length(place) - radius + pixelRatio) - 0.7 * pixelRatio;
    default:
        return length(place) - radius;
    }
}

void main()
{
    float gap = outside();
    vec4 paint = mix(rim, color, clamp(0.5 - pixelRatio - gap, 0.0, 1.0));
    fragment = vec4(paint.rgb, paint.a * clamp(0.5 - gap, 0.0, 1.0));
}
