#pragma once

#include "content/units/FigureDesign.h"

/// The colours and the pieces that figures share. Pieces that take no colour use the brush.
namespace FigureKit {

inline constexpr Color kInk = Hex(0x141B33);
inline constexpr Color kGear = Hex(0x3A4466);  ///< Boots, gloves and straps.
inline constexpr Color kGunMetal = Hex(0x717EA3);
inline constexpr Color kSteel = Hex(0xC9D6EE);
inline constexpr Color kWood = Hex(0xC07C40);
inline constexpr Color kGold = Hex(0xFFCE2E);
inline constexpr Color kAmber = Hex(0xFFA41C);
inline constexpr Color kFairSkin = Hex(0xFFCFA3);
inline constexpr Color kTanSkin = Hex(0xE8A872);
inline constexpr Color kBrownSkin = Hex(0xC98A58);
inline constexpr float kDarkCloth = 0.72F;  ///< The shade of the dye on trousers and vests.

inline constexpr float kHead = Skeleton::kHeadRadius;
/// Where a two-handed weapon is modelled: on its bore, above the grip.
inline constexpr Vec3 kGunAt{0.34F, 1.68F, 0.95F};

// Flat marks, which face +z.
void Spot(MeshBuilder& m, const Placement& at, float halfWidth, float halfHeight);
void Patch(MeshBuilder& m, const Placement& at, float width, float height);
void Star(MeshBuilder& m, const Placement& at, float radius);
void Plus(MeshBuilder& m, const Placement& at, float size);

// Heads. Angles are degrees: `yaw` to the figure's right, `rise` up from the line of the eyes.

/// A point over the head, with +z pointing away from it.
Placement OnHead(float yaw, float rise, float radius = kHead);
/// The part of a ball about the head that lies between two rises and spans `sweep` about `yaw`.
void Shell(MeshBuilder& m, float radius, float fromRise, float toRise, float sweep = 360, float yaw = 0);
/// A ridge over a helmet of that radius, from the brow to the nape.
void Crest(MeshBuilder& m, float radius);
/// A ball with a nose.
void Skull(MeshBuilder& m, Color skin);
void Ears(MeshBuilder& m, Color skin);
void Eyes(MeshBuilder& m, float radius = kHead);
/// A positive `frown` lowers their inner ends.
void Brows(MeshBuilder& m, float frown, Color color = kInk);
void Grin(MeshBuilder& m, float width, float radius = kHead);

// Bodies

/// A dyed trunk with a belt, `girth` times the usual width.
void Trunk(MeshBuilder& m, Color buckle, float girth = 1);
void Vest(MeshBuilder& m, Color trim);
/// A sleeve in the brush's colour, and a fist.
void Arm(MeshBuilder& m, Vec3 shoulder, Vec3 elbow, Vec3 hand, Color fist = kGear, float radius = 0.22F);
void ShoulderPad(MeshBuilder& m, float x, float radius = 0.34F);
/// Dyed arms that hold a weapon at `kGunAt`.
void TriggerArm(MeshBuilder& m, Color fist = kGear);
void SupportArm(MeshBuilder& m, Color fist = kGear);
/// A trouser leg in the brush's colour, and a boot.
void Leg(MeshBuilder& m, Color boot);
void UniformLeg(MeshBuilder& m);

/// A tube along z.
void Barrel(MeshBuilder& m, float fromZ, float toZ, float radius, Vec2 at = {});

}  // namespace FigureKit
