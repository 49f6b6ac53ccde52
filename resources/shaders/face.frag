flat in vec4 color;
out vec4 fragment;

#ifdef SUNLIT
flat in float sunFacing;
in vec4 lightPosition;

uniform float sunlight;        // 0 to 1: how much the sun brightens what it reaches
uniform float shadowIntensity; // 0 to 1: how much a shadow darkens
uniform sampler2DShadow shadowMap;

// How much of the sun reaches the fragment. The map compares with linear filtering, so one lookup weighs the four
// nearest depths and gives a soft edge.
float sunReach()
{
    vec3 place = lightPosition.xyz / lightPosition.w * 0.5 + 0.5;
    if (any(lessThan(place, vec3(0))) || any(greaterThan(place, vec3(1))))
        return 1.0;
    float bias = 0.0015;
    return texture(shadowMap, vec3(place.xy, place.z - bias));
}

void main()
{
    float facing = max(sunFacing, 0.0);
    float lit = facing > 0.0 ? sunReach() : 0.0;
    float brighter = 1.0 + 0.3 * sunlight * facing * lit;
    float darker = 1.0 - 0.8 * shadowIntensity * (1.0 - lit);
    fragment = vec4(min(color.rgb * brighter * darker, vec3(1)), color.a);
}
#else
void main()
{
    fragment = color;
}
#endif
