/*
 * Models the staging props and defines their designs. The modelling functions draw around the
 * origin with the floor at y = 0, and the sizes in the designs at the end follow from their
 * numbers, so the two change together. The map table also has a build step, which adds live
 * objects for the hologram: a floating tower and a moving box that its blend controller reads.
 */
#include "content/props/PropKit.h"
#include "content/props/Props.h"
#include "engine/physics/Colliders.h"
#include "engine/render/MeshRenderer.h"
#include "game/decor/AiCrystalFloat.h"
#include "game/decor/BoxBlendController.h"
#include "game/decor/FloatingObject.h"

using namespace PropKit;

namespace {

constexpr Color kSand = Hex(0xC9B27C);
constexpr Color kNavy = Hex(0x3D5BB8);
constexpr float kTableTop = 1.9F;
constexpr float kHologramHeight = 4;

void Sandbags(MeshBuilder& m) {
    const Vec3 size{2, 0.85F, 1.5F};
    m.Gradient(kSand.Darker(0.25F), kSand);
    // Three bags at -2.05, 0 and 2.05, each 2 wide, make up the 6.1 of the design's width.
    m.Repeat(3, {2.05F, 0, 0}, [&] { m.Taper({-2.05F, 0.42F, 0}, size, {1.7F, 1.15F}); });
    // Half a pitch across, so the upper bags lie over the joints. They rest at 0.845, where the
    // lower row ends.
    m.Repeat(2, {2.05F, 0, 0}, [&] { m.Taper({-1.02F, 1.27F, 0}, size, {1.6F, 1.05F}); });
}

void GunRack(MeshBuilder& m) {
    Stand(m.Paint(kSlate), {}, {6, 0.9F, 1.8F});
    Stand(m.Gradient(kNavy.Darker(0.2F), kNavy.Lighter(0.2F)), {0, 0, 0.6F}, {6, 4.6F, 0.6F});
    // Four guns from -2.1 to 2.1. Each is stacked from the tray's top at 0.9: stock to 1.9, body
    // to 3.2 and barrel to 4.3.
    m.Repeat(4, {1.4F, 0, 0}, [&] {
        Stand(m.Paint(kWood), {-2.1F, 0.9F, 0}, {0.6F, 1, 0.35F});
        Stand(m.Paint(kCharcoal), {-2.1F, 1.9F, 0}, {0.5F, 1.3F, 0.4F});
        Face(m, {-1.7F, 2.3F, -0.1F}, {0.5F, 0.3F});
        Stand(m.Paint(kSteel), {-2.15F, 3.2F, 0}, {0.2F, 1.1F, 0.2F});
    });
}

void FieldRadio(MeshBuilder& m) {
    Stand(m.Gradient(kDarkWood, kWood), {}, {3, 1.8F, 2.4F});
    Stand(m.Paint(Hex(0x5F8A56)), {0, 1.8F, 0.2F}, {2.4F, 1.4F, 1.3F});
    // The case ends at z = 0.2 - 0.65 = -0.45, so the screen and dial at -0.48 lie just in front
    // of it.
    Face(m.Glow(kScreen), {-0.45F, 2.6F, -0.48F}, {1, 0.6F});
    Dot(m.Sides(6).Paint(kYellow), {0.65F, 2.6F, -0.48F}, 0.3F);
    Stand(m.Paint(kCharcoal), {0.9F, 3.2F, 0.5F}, {0.14F, 2.4F, 0.14F});
    m.Glow(kRed).Box({0.9F, 5.7F, 0.5F}, Vec3(0.35F));
}

void Banner(MeshBuilder& m) {
    m.Sides(6).Paint(kCharcoal).Cone({0, 0.25F, 0}, 0.9F, 0.5F, 0.4F);
    Stand(m.Paint(kBrass), {}, {0.22F, 6.2F, 0.22F}).Box({0, 5.8F, -0.15F}, {2.8F, 0.2F, 0.2F});
    // Just in front of the crossbar, whose face is at -0.25.
    const float z = -0.27F;
    // The corners follow the outline in order, and the fourth is the point at the bottom. Out of
    // order the edges would cross.
    m.Paint(kNavy).Polygon({{-1.2F, 5.7F, z}, {1.2F, 5.7F, z}, {1.2F, 2.6F, z}, {0, 1.8F, z}, {-1.2F, 2.6F, z}});
    Dot(m.Sides(5).Paint(kYellow), {0, 4.2F, z - 0.03F}, 0.75F);
}

void MapTable(MeshBuilder& m) {
    m.Sides(8).Faceted().Gradient(kCharcoal, kSlate).Cone({0, kTableTop / 2, 0}, 1.7F, kTableTop, 2.5F);
    m.Paint(kCharcoal).Disc({0, kTableTop + 0.02F, 0}, 2.2F);
    m.Glow(kScreen).Ring({0, kTableTop + 0.05F, 0}, 1.7F, 2);
}

void HologramModel(MeshBuilder& m) {
    for (int storey = 0; storey < 4; ++storey) {
        // A storey is 0.8 high, a 0.6 wall and a 0.2 slab, so the boxes meet without gaps. The
        // fourth slab ends at 3.35, where the roof begins.
        const float y = 0.45F + 0.8F * static_cast<float>(storey);
        m.Glow(kYellow.Darker(0.3F)).Box({0, y, 0}, {1.6F, 0.6F, 1.6F});
        m.Glow(kYellow.Lighter(0.4F)).Box({0, y + 0.4F, 0}, {2, 0.2F, 2});
    }
    m.Sides(4).Glow(kBrass).Cone({0, 3.7F, 0}, 0.7F, 0.7F);
}

/// The enemy's tower turns over the table in blue light, and a band of gold scans its storeys.
void AddHologram(SceneObject& table) {
    const MaterialPtr light = Material::Unlit();
    light->outsideBoxWash = Color{0.25F, 0.95F, 1.4F, 1};
    SceneObject& tower = AddModel(table, "Hologram", CachedMesh("Hologram", HologramModel), light).Object();
    tower.SetLocalPosition(kUp * (kTableTop + 0.3F)).Add<AiCrystalFloat>().floatAmplitude = 0.1F;

    // A child of the table and not of the tower, so the tower's own motion does not carry the scan
    // along. It starts halfway up the hologram, at 1.9 + 2 = 3.9.
    SceneObject& band = table.AddChild("Scan", kUp * (kTableTop + kHologramHeight / 2));
    band.Add<FloatingObject>().amplitude = kHologramHeight / 2;
    auto& box = band.Add<BoxCollider>(Vec3(4, 1, 4));
    // Switched off as a collider, the box is there to give the blend controller its bounds and
    // must not block anything.
    box.SetEnabled(false);
    tower.Add<BoxBlendController>().boxCollider = box;
}

}  // namespace

const PropDesign Props::kSandbags{"Sandbags", PropKind::Solid, {6.1F, 1.7F, 1.5F}, kSand, Sandbags};
const PropDesign Props::kGunRack{"GunRack", PropKind::Solid, {6, 4.6F, 1.8F}, kNavy, GunRack};
// The height stops at the top of the case, 1.8 + 1.4 = 3.2, and leaves out the aerial.
const PropDesign Props::kFieldRadio{"FieldRadio", PropKind::Solid, {3, 3.2F, 2.4F}, kWood, FieldRadio};
const PropDesign Props::kBanner{"Banner", PropKind::Solid, {1.8F, 6, 1.8F}, kNavy, Banner};
const PropDesign Props::kMapTable{"MapTable", PropKind::Solid, {5, kTableTop, 5}, kScreen, MapTable, AddHologram};
