uniform mediump sampler2DShadow shadowMap;

in vec4 vShade;
in vec3 vSunlight;
in vec3 vShadowPoint;
out vec4 fragColor;

#ifdef TEXTURED
uniform sampler2D mainTexture;
in vec2 vUv;
#endif

#ifdef BOX_BLEND
uniform vec4 _BoxCenter;
uniform vec4 _BoxSize;
uniform vec4 _BoxRotation;  // Degrees.
uniform vec4 _EdgeSmooth;
uniform vec4 _InvertBox;
uniform vec4 outsideColor;
in vec3 vPosition;

vec2 Turn(vec2 point, float angle) {
    return mat2(cos(angle), sin(angle), -sin(angle), cos(angle)) * point;
}

// 0 within the box and 1 beyond its soft edge.
float OutsideBox() {
    vec3 angles = radians(_BoxRotation.xyz);
    vec3 local = vPosition - _BoxCenter.xyz;
    local.zx = Turn(local.zx, -angles.y);
    local.yz = Turn(local.yz, -angles.x);
    local.xy = Turn(local.xy, -angles.z);
    vec3 beyond = abs(local) - 0.5 * abs(_BoxSize.xyz);
    float softness = max(_EdgeSmooth.x, 0.001);
    float outside = smoothstep(-softness, softness, max(beyond.x, max(beyond.y, beyond.z)));
    return abs(_InvertBox.x - outside);
}
#endif

void main() {
    // The map is about as fine as the picture, so one look-up, which blends four texels, gives a smooth edge.
    fragColor = vec4(vShade.rgb + vSunlight * texture(shadowMap, vShadowPoint), vShade.a);
#ifdef TEXTURED
    fragColor *= texture(mainTexture, vUv);
#endif
#ifdef BOX_BLEND
    float brightness = dot(fragColor.rgb, vec3(0.3, 0.59, 0.11));
    fragColor.rgb = mix(fragColor.rgb, brightness * outsideColor.rgb, OutsideBox() * outsideColor.a);
#endif
}
