/*
 * Builds the scene objects of one base building from its design. The building gets one vacant lot
 * and one price spot, which all its levels share, and a hidden model per level. Each model carries
 * a `ConstructionSite`, which is handed the parts to work with: the mask around the rising mesh,
 * the works, the fittings and the feedbacks for rising and completion. The root must already have
 * its parent, position and name, since the lot's look, the sign's side and the mesh keys are taken
 * from them.
 */
#include "content/base/BaseBuilding.h"

#include "content/base/BaseLayout.h"
#include "content/base/BaseProps.h"
#include "content/base/BuildingSigns.h"
#include "content/base/ConstructionSite.h"
#include "content/effects/EffectKit.h"
#include "engine/core/NumberText.h"
#include "engine/motion/FeedbackPlayer.h"
#include "engine/physics/Colliders.h"
#include "engine/render/MeshRenderer.h"
#include "game/home/Main_Building.h"
#include "game/ui/overhead/UINodeMainBuilding.h"

using namespace BasePalette;
using BaseLayout::kPlotSize;

namespace {

/// How far the price hangs down the screen from the foot of the works, and how wide a tap on it may fall.
constexpr float kPriceDrop = 3;
constexpr float kPriceRadius = 6.5F;
constexpr float kAerialSecondsPerTurn = 7;

void VacantLot(MeshBuilder& m, Color tent) {
    // The slab is 22 by 20, which leaves a strip of 2 along each edge of the plot.
    Masonry::Solid(m, {{}, {kPlotSize.x - 4, 0.1F, kPlotSize.y - 4}}, kSand);
    BaseProps::Tent(m, At(-5, 0, 4).Turned(0, -12, 0), tent);
    BaseProps::Crates(m, At(6, 0, 5).Turned(0, 15, 0));
    BaseProps::Barrel(m, {8.4F, 0, 2}, kRoyal);
    m.Sides(7).Faceted().Paint(kSand.Darker(0.12F)).Cone({4, 1.1F, -4}, 3.2F, 2.2F, 0.5F);
    m.Paint(kWood).Repeat(3, {0.2F, 0.4F, 0.1F}, [&] { m.Box(At(-5, 0.3F, -5).Turned(0, 20, 0), {6, 0.3F, 1.8F}); });
    // One cone mirrored both ways makes four, just inside the slab's corners at 11 by 10.
    m.MirrorX([&] { m.MirrorZ([&] { BaseProps::TrafficCone(m, {10.4F, 0, 9.4F}); }); });
}

/// No two neighbours look alike.
SceneObject& AddVacantLot(SceneObject& building) {
    // One colour for each of the four plots; `at` throws for a fifth sibling instead of reading
    // past the end.
    constexpr std::array kTents{kRoyal, kTile, kOlive, kTeal};
    const int index = building.SiblingIndex();
    const auto recipe = [&](MeshBuilder& m) { VacantLot(m, kTents.at(index)); };
    SceneObject& lot = AddModel(building, "VacantLot", CachedMesh(Formatted("Base/Lot{}", index), recipe)).Object();
    // Lots 0 and 2 are flipped in x, lot 3 in z and lot 1 not at all. Lots 0 and 2 share a flip
    // but differ in their tents.
    return lot.SetLocalScale({index % 2 == 0 ? -1 : 1, 1, index == 3 ? -1 : 1});
}

void Scaffolding(MeshBuilder& m, Bounds around) {
    // The half unit keeps the posts clear of the walls. A model of 10 by 8 by 6 gets posts at 5.5
    // and 3.5 from its centre, rails at the capped height of 5 and posts up to 5.6.
    const Vec3 half = around.Size() / 2.0F + 0.5F;
    const float height = std::min(around.Size().y, 5.0F);
    m.Group(Vec3(around.Center().x, around.min.y, around.Center().z), [&] {
        m.MirrorX([&] {
            m.MirrorZ([&] { Masonry::Solid(m, {{half.x, 0, half.z}, {0.45F, height + 0.6F, 0.45F}}, kOrange); });
            m.Paint(kYellow).Box({half.x, height, 0}, {0.35F, 0.35F, half.z * 2});
        });
        m.Paint(kYellow).MirrorZ([&] { m.Box({0, height, half.z}, {half.x * 2, 0.35F, 0.35F}); });
    });
}

/// What is to come, as a pale ghost a little larger than the real thing.
void AddBlueprint(SceneObject& works, const MeshPtr& mesh) {
    constexpr float kSwell = 1.015F;
    const MaterialPtr glass = Material::Transparent(kWhite.WithAlpha(0.32F));
    glass->wash = {0.35F, 0.85F, 1.3F, 1};
    MeshRenderer& ghost = AddModel(works, "Blueprint", mesh, glass);
    ghost.castShadows = false;
    // Scaling works from the object's origin and would shift the ghost, so the offset brings its
    // centre back: a centre at height 4 goes to 4.06, and the offset of -0.06 returns it to 4. The
    // swell then shows evenly on all sides.
    ghost.Object().SetLocalScale(kSwell).SetLocalPosition(mesh->bounds.Center() * (1 - kSwell));
}

/// They take the tap, on the plot, the model or the price. No finished building has any to stand in their way.
SceneObject& AddWorks(SceneObject& model, const std::string& key, const MeshPtr& mesh, Vec3 pricePlace) {
    SceneObject& works = model.AddChild("Works");
    AddBlueprint(works, mesh);
    AddModel(works, "Scaffolding",
             CachedMesh(key + "/Scaffolding", [&](MeshBuilder& m) { Scaffolding(m, mesh->bounds); }));
    works.Add<BoxCollider>(Vec3(kPlotSize.x, 1, kPlotSize.y));
    works.Add<BoxCollider>(mesh->bounds.Size(), mesh->bounds.Center());
    works.AddChild("PriceTarget", pricePlace).Add<SphereCollider>(kPriceRadius);
    return works;
}

SceneObject& AddFittings(SceneObject& model, const std::string& key, const LevelDesign& design) {
    // Made even when nothing turns, so that `site.fittings` is set for every level.
    SceneObject& fittings = model.AddChild("Fittings", design.turningAt);
    if (!design.turning) return fittings;
    AddMesh(fittings, CachedMesh(key + "/Aerial", design.turning));
    // A full turn at an even speed ends as it began, so the loop has no visible seam.
    AddFeedback(fittings).Turn(fittings, Vec3(), {0, 360, 0}, kAerialSecondsPerTurn, Ease::Linear).Loop().Autoplay();
    return fittings;
}

// Needs `site.mask` to be set and the model to have a parent, because the completion feedback
// flashes the one and squashes the other.
void AddEffects(ConstructionSite& site, Bounds bounds) {
    SceneObject& model = site.Object();
    const Vec3 foot(bounds.Center().x, bounds.min.y + 0.5F, bounds.Center().z);
    ParticleStyle dust = EffectKit::Puffs(EffectKit::kDust, 7, 3.4F, 12);
    dust.shape = ParticleStyle::Shape::Ring;
    // Half the longer side, so the ring of dust reaches the walls that are farthest out.
    dust.radius = std::max(bounds.Size().x, bounds.Size().z) / 2;
    // One particle system serves both feedbacks.
    ParticleSystem& puffs = AddParticles(model, "Dust", dust, foot);
    site.onRise = AddFeedback(model).Particles(puffs).Sound("build_step").Wait(0.09F);

    const ParticleStyle stars{.burst = 26,
                              .shape = ParticleStyle::Shape::Fountain,
                              .angle = 45,
                              .life = {0.9F, 1.3F},
                              .speed = {22, 34},
                              .gravity = 42,
                              .sprite = EffectKit::Shape("Star"),
                              .size = {2.2F, 3.6F},
                              .spin = {-240, 240},
                              .sizeOverLife = EffectKit::Popping(),
                              .color = {{0, EffectKit::kSpark}}};
    site.onComplete = AddFeedback(model)
                          .Particles(puffs)
                          .Particles(AddParticles(model, "Stars", stars, bounds.Center()))
                          .Squash(*model.Parent(), 0.14F, 0.6F)
                          .Flash(*site.mask, kWhite, 0.5F)
                          .Sound("ui_efx_upgrade");
}

/// In front of the works, where it hides none of them.
Vec3 PricePlaceFor(Bounds works) {
    constexpr float kWidest = 4;  // Keeps it on the screen.
    // A model centred at x = 9 has its price at 4. The depth is that of the model's front face,
    // `min.z`.
    const Vec3 foot(Clamp(works.Center().x, -kWidest, kWidest), works.min.y, works.min.z);
    // The camera's own up direction is used, so the drop runs straight down the screen although
    // the view is tilted and turned.
    return foot - BaseLayout::ViewFacing() * kUp * kPriceDrop;
}

/// On the kerb, beside the building's front.
Vec3 LevelPlaceFor(Vec3 plot) {
    // The sign of x is turned round so that the place faces the road: a plot at x = -18.5 gets
    // +13, one at 18.5 gets -13. The result is relative to the building.
    return {std::copysign(kPlotSize.x / 2, -plot.x), 0, -kPlotSize.y / 4};
}

ConstructionSite& AddLevel(SceneObject& levels, const std::string& building, const LevelDesign& design) {
    // The count is taken before the child is added, so the first is Level1. That name goes into
    // the mesh keys together with the building's, so two buildings need different names to keep
    // their meshes apart.
    SceneObject& model = levels.AddChild(Formatted("Level{}", levels.ChildCount() + 1)).SetActive(false);
    const std::string key = Formatted("Base/{}/{}", building, model.Name());
    if (design.standing) AddModel(model, "Standing", CachedMesh(key + "/Standing", design.standing));

    const MeshPtr rising = CachedMesh(key, design.rising);
    const Bounds bounds = rising->bounds;
    auto& site = model.Add<ConstructionSite>();
    // The mask's origin lies at the model's foot, and the mesh is moved down by as much, so it
    // stays where it was designed: with a foot at height 2, the offsets are 2 and -2. Scaling the
    // mask in height therefore works from the foot, not from the ground.
    site.mask = model.AddChild(Main_Building::mask, kUp * bounds.min.y);
    AddModel(*site.mask, "Rising", rising).Object().SetLocalPosition(-kUp * bounds.min.y);

    site.pricePlace = PricePlaceFor(bounds);
    site.works = AddWorks(model, key, rising, site.pricePlace);
    site.fittings = AddFittings(model, key, design);
    AddEffects(site, bounds);
    return site;
}

}  // namespace

void BuildBaseBuilding(SceneObject& root, const BuildingDesign& design) {
    auto& building = root.Add<Main_Building>();
    building.buildingNode = root.AddChild("Levels");
    SceneObject& vacantLot = AddVacantLot(root);
    SceneObject& priceSpot = root.AddChild("PriceSpot");
    // The position is read here, so moving the root across the road later would leave the sign on
    // the far side.
    building.uiNode = AddBuildingSigns(root.AddChild("LevelSpot", LevelPlaceFor(root.Position())), priceSpot);

    // The order of the design is the order of the levels, as each is numbered by the children
    // before it.
    for (const LevelDesign& level : design) {
        ConstructionSite& site = AddLevel(*building.buildingNode, root.Name(), level);
        site.vacantLot = vacantLot;
        site.priceSpot = priceSpot;
    }
}
