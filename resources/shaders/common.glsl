#version 330 core
// Put before every shader.

uniform mat4 toClip;
uniform vec2 viewport;    // in device pixels
uniform float pixelRatio; // device pixels to a pixel
uniform int clipPlaneCount;
uniform vec4 clipPlanes[6]; // what lies on the positive side of all is kept
uniform vec4 tint;          // a colour, and how much of it replaces the primitive's own
uniform float opacity;

vec4 tinted(vec4 color)
{
    return vec4(mix(color.rgb, tint.rgb, tint.a), color.a * opacity);
}

float clipDistance(int plane, vec3 position)
{
    return plane < clipPlaneCount ? dot(clipPlanes[plane], vec4(position, 1)) : 1.0;
}

// Device pixels from the bottom left corner, and the depth.
vec3 toPixels(vec4 clip)
{
    return vec3((clip.xy / clip.w + 1.0) * 0.5 * viewport, clip.z / clip.w);
}

vec4 fromPixels(vec3 pixels)
{
    return vec4(pixels.xy / viewport * 2.0 - 1.0, pixels.z, 1);
}
