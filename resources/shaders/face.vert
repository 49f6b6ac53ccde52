layout(location = 0) in vec3 position;
layout(location = 1) in vec4 ownColor;
layout(location = 2) in vec3 normal;

uniform vec4 eye;       // a point, or with w = 0 the direction towards a parallel view's eye
uniform vec3 keyLight;  // these two follow the camera, so that no side of a building is ever dark
uniform vec3 fillLight;

flat out vec4 color;
#ifdef SUNLIT
// Only for a sun that casts shadows, as each output costs the rasteriser work for every triangle.
uniform vec3 towardsSun;
uniform mat4 toLight; // to the sun's view, whose depths the shadow map holds

flat out float sunFacing; // how squarely the face, on the side that is seen, takes the sun
out vec4 lightPosition;
#endif
#ifdef CLIPPED
out float gl_ClipDistance[6];
#endif

vec3 seenSide()
{
    return dot(normal, eye.xyz - position * eye.w) < 0.0 ? -normal : normal;
}

float brightness()
{
    if (normal == vec3(0))
        return 1.0;
    bool seenFromBehind = dot(normal, eye.xyz - position * eye.w) < 0.0;
    // Where a clip plane has opened a solid, its inside stands for the cut.
    if (seenFromBehind && clipPlaneCount > 0 && ownColor.a == 1.0)
        return 0.3;
    vec3 facing = seenFromBehind ? -normal : normal;
    return 0.7 + 0.32 * max(dot(facing, keyLight), 0.0) + 0.1 * max(dot(facing, fillLight), 0.0) + 0.05 * facing.z;
}

void main()
{
    gl_Position = toClip * vec4(position, 1);
    color = tinted(vec4(ownColor.rgb * brightness(), ownColor.a));
#ifdef SUNLIT
    sunFacing = normal == vec3(0) ? 1.0 : dot(seenSide(), towardsSun);
    lightPosition = toLight * vec4(position, 1);
#endif
#ifdef CLIPPED
    for (int plane = 0; plane < 6; ++plane)
        gl_ClipDistance[plane] = clipDistance(plane, position);
#endif
}
