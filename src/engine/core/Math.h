#pragma once

#include <algorithm>
#include <cmath>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

// Space is left-handed: x right, y up, z forward. Angles are degrees. Vectors start as zero, rotations as identity.
using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Vec2i = glm::ivec2;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float kPi = 3.14159265358979F;
inline constexpr Vec3 kRight{1, 0, 0};
inline constexpr Vec3 kUp{0, 1, 0};
inline constexpr Vec3 kForward{0, 0, 1};

constexpr float Radians(float degrees) {
    return degrees * (kPi / 180);
}
constexpr float Degrees(float radians) {
    return radians * (180 / kPi);
}

/// Halves go to the even neighbour: 0.5 gives 0, 1.5 and 2.5 give 2.
inline int RoundToInt(float value) {
    return static_cast<int>(std::lrint(value));
}
inline int FloorToInt(float value) {
    return static_cast<int>(std::floor(value));
}
inline int CeilToInt(float value) {
    return static_cast<int>(std::ceil(value));
}

/// Unlike std::clamp, this is defined for crossed bounds: `low` is tested first.
template <class T>
constexpr T Clamp(T value, std::type_identity_t<T> low, std::type_identity_t<T> high) {
    return value < low ? low : std::min(value, high);
}
constexpr float Clamp01(float value) {
    return Clamp(value, 0, 1);
}

template <class T>
constexpr T LerpUnclamped(T from, std::type_identity_t<T> to, float t) {
    return from + (to - from) * t;
}
template <class T>
constexpr T Lerp(T from, std::type_identity_t<T> to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}
/// Where `value` lies between the two, from 0 to 1; 0 when they are equal.
constexpr float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}
/// Wraps into [0, length), negative values too.
inline float Repeat(float value, float length) {
    return value - std::floor(value / length) * length;
}

template <int N>
using Vec = glm::vec<N, float>;

template <int N>
float Dot(Vec<N> a, Vec<N> b) {
    return glm::dot(a, b);
}
template <int N>
float SqrLength(Vec<N> v) {
    return Dot(v, v);
}
template <int N>
float Length(Vec<N> v) {
    return glm::length(v);
}
template <int N>
float SqrDistance(Vec<N> a, Vec<N> b) {
    return SqrLength(b - a);
}
template <int N>
float Distance(Vec<N> a, Vec<N> b) {
    return Length(b - a);
}
/// A vector too short to have a direction gives zero.
template <int N>
Vec<N> Normalized(Vec<N> v) {
    const float length = Length(v);
    return length > 1e-5F ? v / length : Vec<N>(0);
}
inline Vec3 Cross(Vec3 a, Vec3 b) {
    return glm::cross(a, b);
}
/// The part of a vector that lies in the ground plane.
constexpr Vec3 Flat(Vec3 v) {
    return {v.x, 0, v.z};
}

float MoveTowards(float from, float to, float maxStep);
Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep);

/// Rolls about z, then pitches about x (positive looks down), then yaws about y (90 faces +x).
Quat Euler(Vec3 degrees);
inline Quat Euler(float pitch, float yaw, float roll) {
    return Euler({pitch, yaw, roll});
}
Quat AngleAxis(float degrees, Vec3 axis);
inline Quat Yaw(float degrees) {
    return AngleAxis(degrees, kUp);
}
/// The angles that `Euler` turns into this rotation, each in [0, 360).
Vec3 ToEuler(Quat rotation);
/// Turns +z to `forward`; identity for a zero vector.
Quat LookRotation(Vec3 forward, Vec3 up = kUp);
inline Quat Inverse(Quat rotation) {
    return glm::conjugate(rotation);
}
float AngleBetween(Quat a, Quat b);
float AngleBetween(Vec3 a, Vec3 b);
Quat Slerp(Quat from, Quat to, float t);
Quat RotateTowards(Quat from, Quat to, float maxDegrees);
/// Scales, then rotates, then moves.
Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale);
