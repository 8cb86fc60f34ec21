#pragma once

#include "content/units/FigureDesign.h"
#include "engine/motion/AnimationClip.h"

/// The names of the objects that clips move.
namespace FigurePart {

inline constexpr const char* kRig = "Rig";  ///< The whole figure, about the point between its feet.
inline constexpr const char* kBody = "Body";
inline constexpr const char* kHead = "Head";
inline constexpr const char* kArms = "Arms";  ///< Both at once, so that two hands stay on one weapon.
inline constexpr const char* kLeftArm = "LeftArm";
inline constexpr const char* kRightArm = "RightArm";
inline constexpr const char* kLeftLeg = "LeftLeg";
inline constexpr const char* kRightLeg = "RightLeg";

}  // namespace FigurePart

AnimationClips SoldierClips(AttackStyle attack);
AnimationClips LeaderClips();
AnimationClips PrisonerClips();
