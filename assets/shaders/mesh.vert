// Light is worked out here, once a vertex, both for shade and for sunlight; a pixel only chooses between them.
layout(location = 0) in vec3 position;  // In world space.
layout(location = 1) in vec4 normalAndLit;  // w is 1 for a lit surface and 0 for a glowing one.
layout(location = 2) in vec4 color;  // Premultiplied.
layout(location = 3) in vec2 uv;

uniform mat4 worldToClip;
uniform mat4 worldToShadow;
uniform float shadowTexelSize;  // In world units.
uniform vec3 eye;
uniform vec3 toSun;
uniform vec3 sunColor;
uniform vec3 skyColor;
uniform vec3 groundColor;

out vec4 vShade;
out vec3 vSunlight;
out vec3 vShadowPoint;
#ifdef TEXTURED
out vec2 vUv;
#endif
#ifdef BOX_BLEND
out vec3 vPosition;
#endif

const float kFill = 0.14;  // Light from the viewer, which keeps faces in shade readable.
const float kEdge = 0.5;  // How much a surface darkens as it turns away, which tells the figures of a crowd apart.
const float kGloss = 0.5;

void main() {
    vec3 normal = normalize(normalAndLit.xyz);
    float lit = normalAndLit.w;
    vec3 toEye = normalize(eye - position);
    float facing = max(dot(normal, toEye), 0.0);
    float sunward = dot(normal, toSun);

    vec3 ambient = mix(groundColor, skyColor, normal.y * 0.5 + 0.5) + kFill * facing;
    float edge = 1.0 - kEdge * (1.0 - smoothstep(0.0, 0.45, facing));
    vShade = vec4(color.rgb * mix(vec3(1.0), ambient * edge, lit), color.a);

    float diffuse = smoothstep(0.0, 0.3, sunward) * (0.45 + 0.55 * sunward);
    float gloss = kGloss * (1.0 - pow(abs(normal.y), 64.0));  // Floors stay matt.
    float highlight = gloss * pow(max(dot(normal, normalize(toSun + toEye)), 0.0), 24.0);
    vSunlight = sunColor * (color.rgb + highlight * color.a) * (diffuse * edge * lit);

    // Looking the shadow up a little off the surface keeps a face from shading itself, also one turned almost edge on
    // to the sun.
    vec3 lifted = position + (normal * 2.0 + toSun * 1.5) * shadowTexelSize;
    vShadowPoint = (worldToShadow * vec4(lifted, 1.0)).xyz;
    gl_Position = worldToClip * vec4(position, 1.0);
#ifdef TEXTURED
    vUv = uv;
#endif
#ifdef BOX_BLEND
    vPosition = position;
#endif
}
