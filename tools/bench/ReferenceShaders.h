/*
 * Holds the shader sources of the reference frame's three passes, which build their shapes from
 * `gl_VertexID` and `gl_InstanceID` without vertex buffers. The box vertex shader serves both the
 * shadow and the scene pass. In it, vertex 8 is corner 2 of face 1, and instance 31 stands in
 * column 1 of row 1. It moves the shadow point 0.002 nearer the sun, so that lit faces do not
 * shade themselves.
 */
#pragma once

namespace ReferenceShaders {

/// 36 vertices make a box, and the instances stand 30 to a row.
inline constexpr const char* kBoxVertex = R"(#version 300 es
uniform mat4 worldToClip;
uniform mat4 worldToSun;
out vec3 vColor;
out float vSunward;
out vec3 vShadowPoint;

const vec2 kCorners[6] = vec2[](vec2(-1, -1), vec2(1, -1), vec2(1, 1), vec2(-1, -1), vec2(1, 1), vec2(-1, 1));
const vec3 kNormals[6] =
    vec3[](vec3(1, 0, 0), vec3(0, 1, 0), vec3(0, 0, 1), vec3(-1, 0, 0), vec3(0, -1, 0), vec3(0, 0, -1));

void main() {
    vec3 normal = kNormals[gl_VertexID / 6];
    vec2 corner = kCorners[gl_VertexID % 6];
    vec3 local = normal + corner.x * normal.yzx + corner.y * cross(normal, normal.yzx);
    vColor = fract(float(gl_InstanceID) * vec3(0.37, 0.61, 0.83));
    vec3 center = vec3(float(gl_InstanceID % 30) - 14.5, 0.5 * vColor.g, float(gl_InstanceID / 30) - 24.5);
    vec4 position = vec4(center + 0.4 * local, 1.0);

    vSunward = max(dot(normal, normalize(vec3(1, 2, -1))), 0.0);
    vShadowPoint = (worldToSun * position).xyz * 0.5 + vec3(0.5, 0.5, 0.498);
    gl_Position = worldToClip * position;
})";

// Writes no colour, as the shadow framebuffer has only depth.
inline constexpr const char* kShadowFragment = R"(#version 300 es
void main() {})";

// A face in shadow or turned from the sun keeps 0.4 of its colour, and one squarely in the sun
// gets 0.4 + 0.6, the whole of it.
inline constexpr const char* kBoxFragment = R"(#version 300 es
precision highp float;
uniform mediump sampler2DShadow shadowMap;
in vec3 vColor;
in float vSunward;
in vec3 vShadowPoint;
out vec4 fragColor;

void main() {
    fragColor = vec4(vColor * (0.4 + 0.6 * vSunward * texture(shadowMap, vShadowPoint)), 1.0);
})";

/// Three vertices make a triangle that covers the screen.
inline constexpr const char* kLayerVertex = R"(#version 300 es
out vec2 vUv;

void main() {
    vUv = 2.0 * vec2(gl_VertexID & 1, gl_VertexID >> 1);
    gl_Position = vec4(vUv * 2.0 - 1.0, 0.0, 1.0);
})";

inline constexpr const char* kLayerFragment = R"(#version 300 es
precision highp float;
uniform sampler2D layer;
in vec2 vUv;
out vec4 fragColor;

void main() {
    fragColor = texture(layer, vUv);
})";

}  // namespace ReferenceShaders
