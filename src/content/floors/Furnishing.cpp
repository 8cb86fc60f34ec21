/*
 * Furnishes a room in each style of its kind, fitted to the walls that its doors and stair leave
 * free. Arrangements are drawn for the north wall and the north-east corner, then turned or
 * mirrored into their places. The resulting list is handed to furnishers, which build the props
 * only while the style is shown; a start room gets its scenery at once.
 */
#include "content/floors/Furnishing.h"

#include "content/floors/Furnisher.h"
#include "content/floors/RoomStyles.h"
#include "content/props/Prop.h"
#include "engine/physics/Colliders.h"

namespace {

/// Between the spawn areas, and clear of the centre, to which the squad is sent.
constexpr Vec3 kSafePlace{0, 0, 4.5F};
// With the centre below, the eastern area spans x from 4 to 9 and z from -4.5 to 6.5. The western
// one mirrors it, which leaves x from -4 to 4 free.
constexpr Vec3 kSpawnAreaSize{5, 1, 11};  ///< World units, like the places.
constexpr Vec3 kEastSpawnArea{6.5F, 0, 1};

// Turns a prop about the room's centre, not on its own spot: by 90, (0, 10) at the north wall
// becomes (10, 0) at the east wall. The y of a prop's position is z in the room.
PlacedProp Turned(PlacedProp prop, float yaw) {
    const Vec3 position = Yaw(yaw) * Vec3(prop.position.x, 0, prop.position.y);
    return {prop.design, {position.x, position.z}, prop.yaw + yaw};
}

// The yaw changes sign with x, so a prop turned 30 towards one side turns 30 towards the other.
PlacedProp Mirrored(PlacedProp prop) {
    return {prop.design, {-prop.position.x, prop.position.y}, -prop.yaw};
}

/// In a southern corner an arrangement backs on to the side wall, so that it does not turn its back on the camera.
void FillCorners(Arrangement& all, const RoomStyle& style) {
    const auto& [northWest, northEast, southWest, southEast] = style.corners;
    for (const PlacedProp& prop : northWest) all.push_back(Mirrored(prop));
    for (const PlacedProp& prop : northEast) all.push_back(prop);
    // A turn by 90 takes (8, 9) in the north-east to (9, -8) in the south-east, and the mirror
    // then to (-9, -8) in the south-west.
    for (const PlacedProp& prop : southWest) all.push_back(Mirrored(Turned(prop, 90)));
    for (const PlacedProp& prop : southEast) all.push_back(Turned(prop, 90));
}

void FillBlankWalls(Arrangement& all, const RoomStyle& style, const FloorPlan& plan, const PlannedRoom& room) {
    std::size_t filled = 0;
    for (const Side side : {Side::North, Side::West, Side::East}) {
        if (plan.HasDoor(room.cell, side) || plan.StairSide(room) == side) continue;
        // Only blank walls are counted, so none of the style's walls is skipped for a door. With
        // two arrangements and three blank walls, north and east get the first and west the
        // second.
        const Arrangement& wall = style.walls.at(filled++ % style.walls.size());
        for (const PlacedProp& prop : wall) all.push_back(Turned(prop, YawOf(side)));
    }
}

Arrangement Arrange(const RoomStyle& style, const FloorPlan& plan, const PlannedRoom& room) {
    Arrangement all;
    FillCorners(all, style);
    FillBlankWalls(all, style, plan, room);
    return all;
}

SceneObject& AddPlace(SceneObject& parent, const PlacedProp& prop) {
    return parent.AddChild(prop.design->name, {prop.position.x, 0, prop.position.y}).SetLocalRotation(Yaw(prop.yaw));
}

void AddSpawnAreas(SceneObject& areas) {
    for (const float side : {-1.0F, 1.0F}) {
        areas.AddChild("Area", kEastSpawnArea * Vec3(side, 1, 1)).Add<BoxCollider>(kSpawnAreaSize).SetEnabled(false);
    }
}

void AddProps(SceneObject& parent, const Arrangement& props, bool ofGlass) {
    for (const PlacedProp& prop : props) {
        // The two calls with opposite flags share out the list, so that each prop is built once.
        if ((prop.design->kind == PropKind::Glass) == ofGlass) BuildProp(AddPlace(parent, prop), *prop.design);
    }
}

void BuildStyle(SceneObject& root, const Rug& rug, const Arrangement& props) {
    // The rug and props are copied into the template, since it is used long after the caller's
    // list is gone.
    root.Add<Furnisher>(Template("Furniture", [rug, props](SceneObject& furniture) {
        AddRug(furniture, rug);
        AddProps(furniture, props, /*ofGlass=*/false);
    }));
    // Apart, since the room gives its furniture an opaque material.
    root.Add<Furnisher>(Template("Glass", [props](SceneObject& glass) { AddProps(glass, props, /*ofGlass=*/true); }));
}

/// A start room hides its furniture, so its gear stands apart as scenery.
void BuildStartStyle(SceneObject& root, const Rug& rug, const Arrangement& props) {
    root.AddChild("Furniture");
    SceneObject& gear = root.AddChild("Gear");
    AddRug(gear, rug);
    for (const PlacedProp& prop : props) BuildScenery(AddPlace(gear, prop), *prop.design);
}

}  // namespace

SceneObject& AddStyles(SceneObject& room, const FloorPlan& plan, const PlannedRoom& planned) {
    SceneObject& styles = room.AddChild("Styles");
    const auto build = planned.kind == RoomKind::Start ? BuildStartStyle : BuildStyle;
    for (const RoomStyle& style : StylesOf(planned.kind)) {
        // Inactive before anything is added, or a furnisher would fill its object at once.
        SceneObject& root = styles.AddChild("Style").SetActive(false);
        root.AddChild("Cash", kSafePlace);
        AddSpawnAreas(root.AddChild("Enemy"));
        build(root, style.rug, Arrange(style, plan, planned));
    }
    return styles;
}
