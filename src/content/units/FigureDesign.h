#pragma once

#include <array>

#include "engine/render/MeshBuilder.h"

/// The joints that all figures share, as heights above the ground. Figures are modelled in world units.
namespace Skeleton {

inline constexpr float kHip = 1;
inline constexpr float kShoulder = 1.95F;
inline constexpr float kNeck = 2.2F;
inline constexpr float kHeadCentre = 3;
inline constexpr float kHeadRadius = 0.9F;

}  // namespace Skeleton

/// How a soldier's arms move when it attacks.
enum class AttackStyle { Swing, Light, Heavy };

/// What makes one figure: a recipe for each moving part, and its build.
/// The head is modelled about its centre and the leg under x = 0; the rest as it stands, with the feet at y = 0.
struct FigureDesign {
    using Recipe = void (*)(MeshBuilder&);

    const char* name;  ///< A soldier's is its row's `unit_model`, and also names its pictures and its shot.
    Recipe head;
    Recipe body;
    Recipe leftArm;
    Recipe rightArm;  ///< With the weapon.
    Recipe leg;
    float size = 1;
    float shoulder = 0.72F;  ///< From the middle to a shoulder, and to a hip.
    float hip = 0.34F;
    Color trim;
    Vec3 muzzle;
    AttackStyle attack = AttackStyle::Light;
};

namespace Designs {

FigureDesign Shield();
FigureDesign Assault();
FigureDesign Sniper();
FigureDesign Suppressor();
FigureDesign Medic();
FigureDesign Gunner();
FigureDesign Scout();
FigureDesign Bandit();
FigureDesign Concussor();
FigureDesign Robber();

/// By card id, from 1.
inline constexpr std::array kSoldiers{Shield, Assault, Sniper, Suppressor, Medic,
                                      Gunner, Scout,   Bandit, Concussor,  Robber};

FigureDesign Leader();
FigureDesign Prisoner();

}  // namespace Designs
