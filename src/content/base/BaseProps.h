#pragma once

#include "content/base/Masonry.h"

/// Small things that stand about the base, each on its `foot`. Vehicles face +z.
namespace BaseProps {

void Tree(MeshBuilder& m, const Placement& foot, Color leaves);
void Pine(MeshBuilder& m, const Placement& foot);
void Bush(MeshBuilder& m, const Placement& foot);
void Rock(MeshBuilder& m, const Placement& foot);

void Crates(MeshBuilder& m, const Placement& foot);
void Barrel(MeshBuilder& m, Vec3 foot, Color color);
void TrafficCone(MeshBuilder& m, Vec3 foot);
/// Its arm reaches along +x.
void StreetLamp(MeshBuilder& m, const Placement& foot);
void Flag(MeshBuilder& m, Vec3 foot, float height, Color color);
void Tent(MeshBuilder& m, const Placement& foot, Color color);
void Container(MeshBuilder& m, const Placement& foot, Color color);
void Watchtower(MeshBuilder& m, Vec3 foot);

void PatrolCar(MeshBuilder& m, const Placement& foot);
void Van(MeshBuilder& m, const Placement& foot, Color color);
void Tank(MeshBuilder& m, const Placement& foot);

}  // namespace BaseProps
