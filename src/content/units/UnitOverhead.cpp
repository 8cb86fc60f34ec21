#include "content/units/UnitOverhead.h"

#include "content/widgets/Canvases.h"
#include "content/widgets/Gauges.h"
#include "engine/render/Sprite.h"
#include "engine/ui/UiGroup.h"
#include "game/battle/components/HealthbarBehaviour.h"
#include "game/battle/entities/RoleEntity.h"
#include "game/ui/overhead/UI_RoleLevel.h"

namespace {

/// Seen from the battle camera, a unit of this canvas is about as large as one of a page.
constexpr float kUnitSize = 0.04F;
constexpr Vec2 kCanvasSize{160, 48};
constexpr Vec2 kBarSize{80, 22};
constexpr float kBarRim = 4;
constexpr float kBadgeSize = 40;
constexpr float kRingSize = 32;

constexpr Color kSquadHealth = Hex(0x5BE04E);
constexpr Color kEnemyHealth = Hex(0xFF4638);
constexpr Color kSquadShield = Hex(0x62D4FF);
constexpr Color kEnemyShield = Hex(0xFFB43C);

SceneObject& AddCanvas(SceneObject& root, float height) {
    return WorldCanvas(root, "UiNodeRole", {0, height, 0}, kCanvasSize, kUnitSize);
}

Image& AddFill(Holder track, std::string name) {
    Image& fill = Stretched(track, std::move(name), "Kit/BarFill", Inset(kBarRim));
    fill.fill = ImageFill::FromLeft;
    return fill;
}

/// The shield lies over the health, and uncovers it as it wears away.
void BuildBar(SceneObject& canvas, Vec2 offset) {
    SceneObject& track = Stretched(canvas, "HealthBar", "Kit/Pill", Centered(kBarSize, offset), Theme::kInk).Object();
    auto& bar = Hidden(track).Add<HealthbarBehaviour>();
    bar.healthBarCanvasGroup = track.Add<UiGroup>();
    bar.maskFillImage = AddFill(track, "HealthTrail");
    bar.healthFillImage = AddFill(track, "Health");
    bar.shieldObj = Node(track, "Shield");
    bar.shieldmaskFillImage = AddFill(*bar.shieldObj, "ShieldTrail");
    bar.shieldFillImage = AddFill(*bar.shieldObj, "ShieldFill");
    bar.healthText = Label(track, "Points", "", Centered({kBarSize.x, 36}, {3, 19}), Theme::Type(26));
    bar.standartHealthbarColor = kSquadHealth;
    bar.specialHealthbarColor = kEnemyHealth;
    bar.standartShieldColor = kSquadShield;
    bar.specialShieldColor = kEnemyShield;
}

UI_RoleLevel& AddLevelBadge(SceneObject& canvas) {
    const BadgeParts parts = Badge(canvas, "Level", "1", Centered(Vec2(kBadgeSize), {-32, 0}));
    parts.label.style = Theme::Type(28);
    auto& badge = Hidden(parts.disc).Object().Add<UI_RoleLevel>();
    badge.m_imgLevel = parts.disc;
    badge.m_txtLevel = parts.label;
    return badge;
}

void AddReloadRing(RoleEntity& soldier, SceneObject& canvas) {
    Image& back = Picture(canvas, "Magazine", "Kit/Disc", Centered(Vec2(kRingSize), {44, -30}), Theme::kInk);
    Picture(back, "Track", "Kit/Disc", Inset(3), Theme::kMuted);
    Image& ring = Picture(back, "Fill", "Kit/Disc", Inset(3), Theme::kGoldText);
    ring.fill = ImageFill::Clockwise;
    Picture(back, "Hub", "Kit/Disc", Inset(10), Theme::kInk);
    soldier.MagazineUI = Hidden(back).Object();
    soldier.MagazineFill = ring;
}

}  // namespace

void AddHealthBar(SceneObject& root, float height) {
    BuildBar(AddCanvas(root, height), {});
}

void AddSoldierOverhead(RoleEntity& soldier, float height) {
    SceneObject& canvas = AddCanvas(soldier.Object(), height);
    BuildBar(canvas, {18, 0});
    soldier.ui_RoleLevel = AddLevelBadge(canvas);
    AddReloadRing(soldier, canvas);
    Hidden(Picture(canvas, "Alert", "Icon/Alert", Centered(Vec2(64), {8, 30})));
}

SceneObject& AlertMarkOf(const RoleEntity& soldier) {
    return *soldier.Object().Find("UiNodeRole/Alert");
}
