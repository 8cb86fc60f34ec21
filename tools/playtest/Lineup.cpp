#include "playtest/Lineup.h"

#include "content/cameras/Lens.h"
#include "content/units/Figures.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Scenes.h"
#include "game/battle/entities/FactionColors.h"

namespace {

// In world units. Soldiers are about 4 tall and, as drawn, 1.1 times their model.
constexpr float kStature = 1.1F;
constexpr float kSpacing = 5;
constexpr float kRowGap = 7;
/// As steep as the board's view, and the raid's sun.
constexpr float kPitch = 50;
constexpr Vec3 kSun{-0.4F, -0.8F, 0.45F};
/// Turned a little aside, so that weapons show their length: towards the camera, or away from it as a squad marches.
constexpr float kFacingFront = 155;
constexpr float kFacingBack = 20;
constexpr Color kFloor = Hex(0xE9DCC4);
constexpr Color kHaze = Hex(0x26305F);

/// All ten in a row on a wide picture, and in two rows of five on a tall one.
struct Layout {
    int columns = Screen::Aspect() > 1.5F ? 10 : 5;
    int rowsOfASide = (SoldierCount() + columns - 1) / columns;

    Vec3 PlaceOf(int index, int firstRow) const {
        const float middle = static_cast<float>(columns - 1) / 2;
        const int row = firstRow + index / columns;
        const auto column = static_cast<float>(index % columns);
        return {(column - middle) * kSpacing, 0, static_cast<float>(row) * kRowGap};
    }
    Vec2 Size() const {
        return {static_cast<float>(columns + 1) * kSpacing, static_cast<float>(rowsOfASide * 2) * kRowGap};
    }
};

/// The squad's soldiers stand nearest the camera, the enemy's behind them.
void AddSide(SceneObject& scene, const Layout& layout, Faction side, float facing) {
    const int firstRow = side == Faction::Player ? 0 : layout.rowsOfASide;
    for (int cardId = 1; cardId <= SoldierCount(); ++cardId) {
        SceneObject& stand = scene.AddChild(SoldierName(cardId), layout.PlaceOf(cardId - 1, firstRow));
        SceneObject& stature = stand.SetLocalRotation(Euler(0, facing, 0)).AddChild("Stature");
        const Figure figure = AddSoldierFigure(stature.SetLocalScale(kStature), cardId);
        for (const auto& renderer : figure.renderers) DyeFor(side, renderer->OwnMaterial());
    }
}

Vec3 MiddleOf(const Layout& layout) {
    return {0, 0, (layout.Size().y - kRowGap) / 2};
}

void AddFloor(SceneObject& scene, const Layout& layout) {
    MeshBuilder m;
    m.Paint(kFloor).Plane(MiddleOf(layout), layout.Size() + Vec2(0, kRowGap));
    AddModel(scene, "Floor", m.Build()).castShadows = false;
}

/// Frames the rows, whatever the picture's shape.
void AddCamera(SceneObject& scene, const Layout& layout) {
    const float slope = std::tan(Radians(Lens::kFieldOfView / 2));
    // The front row, nearer the camera, looks wider than the middle, the more so when the camera is near.
    const float nearRowWidening = layout.columns > SoldierCount() / 2 ? 1.25F : 1.05F;
    const Vec2 size = layout.Size() * Vec2(nearRowWidening, std::sin(Radians(kPitch)));
    const float distance = std::max(size.x / 2 / (slope * Screen::Aspect()), size.y / 2 / slope);
    const Quat facing = Euler(kPitch, 0, 0);
    const Vec3 aim = MiddleOf(layout) + kUp * 2.0F;
    SceneObject& eye = scene.AddChild("Camera", aim - facing * kForward * distance).SetLocalRotation(facing);
    auto& camera = eye.Add<Camera>();
    camera.fieldOfView = Lens::kFieldOfView;
    camera.nearPlane = 5;
    camera.background = kHaze;
    camera.lighting.sunDirection = kSun;
}

void BuildLineup(SceneObject& scene, float facing) {
    const Layout layout;
    AddCamera(scene, layout);
    AddFloor(scene, layout);
    AddSide(scene, layout, Faction::Player, facing);
    AddSide(scene, layout, Faction::Enemy, facing);
}

}  // namespace

void RegisterLineup() {
    Scenes::Register({"Lineup", [](SceneObject& scene) { BuildLineup(scene, kFacingFront); }});
    Scenes::Register({"LineupBack", [](SceneObject& scene) { BuildLineup(scene, kFacingBack); }});
}
