uniform mediump sampler2DArray atlas;

in vec4 vAtlasPoint;
in vec4 vColor;
out vec4 fragColor;

void main() {
    vec4 texel = texture(atlas, vAtlasPoint.xyz);
    float edge = vAtlasPoint.w;
    float fieldPerPixel = max(length(vec2(dFdx(texel.a), dFdy(texel.a))), 0.01);
    float ink = clamp((texel.a - edge) / min(fieldPerPixel, 2.0 * edge + 0.001) + 0.5, 0.0, 1.0);
    fragColor = vColor * (edge > 0.0 ? vec4(ink) : texel);
}
