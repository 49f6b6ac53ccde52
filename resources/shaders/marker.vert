layout(location = 0) in vec3 position;
layout(location = 1) in vec4 ownColor;
layout(location = 2) in vec4 ownRim;
layout(location = 3) in vec2 shapeAndPixels;

out Marker {
    vec4 color;
    vec4 rim;
    vec2 shapeAndRadius;
} marker;

void main()
{
    gl_Position = toClip * vec4(position, 1);
    marker.color = tinted(ownColor);
    marker.rim = tinted(ownRim);
    marker.shapeAndRadius = vec2(shapeAndPixels.x, shapeAndPixels.y * pixelRatio / 2.0);
}
