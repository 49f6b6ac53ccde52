layout(location = 0) in vec3 position;
layout(location = 1) in vec4 ownColor;
layout(location = 2) in float distance;
layout(location = 3) in vec2 widthAndPattern;

uniform float pixelsPerFoot;
uniform vec2 widthRange; // in pixels

// Solid, dashed, dotted and dash-dot, in pixels.
const vec4 dashPatterns[4] = vec4[](vec4(0), vec4(7, 4, 0, 0), vec4(1.5, 3, 0, 0), vec4(18, 4, 2, 4));

out End {
    vec3 position;
    vec4 color;
    vec4 dashes;
    float along;
    float width;
} end;

void main()
{
    gl_Position = toClip * vec4(position, 1);
    end.position = position;
    end.color = tinted(ownColor);
    end.dashes = dashPatterns[int(widthAndPattern.y)] * pixelRatio;
    end.along = distance * pixelsPerFoot * pixelRatio;
    end.width = clamp(widthAndPattern.x / 8.0, widthRange.x, widthRange.y) * pixelRatio;
}
