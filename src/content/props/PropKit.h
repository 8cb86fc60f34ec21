#pragma once

#include "engine/render/MeshBuilder.h"

/// The paints and small parts that furniture is modelled from.
namespace PropKit {

inline constexpr Color kWood = Hex(0xD29355);
inline constexpr Color kDarkWood = Hex(0x8A5636);
inline constexpr Color kCardboard = Hex(0xDDB070);
inline constexpr Color kSteel = Hex(0xA9B6CC);
inline constexpr Color kSlate = Hex(0x63719A);
inline constexpr Color kCharcoal = Hex(0x323A58);
inline constexpr Color kPaper = Hex(0xFBFAF4);
inline constexpr Color kBrass = Hex(0xFFC83D);
inline constexpr Color kRed = Hex(0xE9604F);
inline constexpr Color kOrange = Hex(0xF7923A);
inline constexpr Color kYellow = Hex(0xFFCE47);
inline constexpr Color kGreen = Hex(0x4FBF5F);
inline constexpr Color kTeal = Hex(0x38B5AC);
inline constexpr Color kBlue = Hex(0x4C86E8);
inline constexpr Color kViolet = Hex(0x9770E0);
inline constexpr Color kScreen = Hex(0x7FE0FF);

/// One of a round of bright colours, for rows of books, bottles or lights.
Color Assorted(int index);

/// A box that stands on `foot`.
MeshBuilder& Stand(MeshBuilder& m, Vec3 foot, Vec3 size, float bevel = 0);
/// An upright rectangle that faces -z: a drawer, a screen or a label, for two triangles.
MeshBuilder& Face(MeshBuilder& m, Vec3 center, Vec2 size);
/// An upright disc that faces -z.
MeshBuilder& Dot(MeshBuilder& m, Vec3 center, float radius);
/// Four legs, each `reach` from the centre along x and z.
MeshBuilder& Legs(MeshBuilder& m, Vec2 reach, float height, float thickness = 0.35F);
/// A lit monitor on its stand.
MeshBuilder& Monitor(MeshBuilder& m, const Placement& foot, Color light = kScreen);
/// A taped cardboard box.
MeshBuilder& Carton(MeshBuilder& m, const Placement& foot, Vec3 size);

}  // namespace PropKit
