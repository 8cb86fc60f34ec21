#include "content/units/UnitOverhead.h"

#include "content/widgets/Canvases.h"
#include "content/widgets/Gauges.h"
#include "engine/render/Sprite.h"
#include "engine/ui/UiGroup.h"
#include "game/battle/components/HealthbarBehaviour.h"
#include "game/battle/entities/RoleEntity.h"
#include "game/ui/overhead/UI_RoleLevel.h"

namespace {

/// A unit of these canvases covers as many pixels as one of a page, however near the camera is, so that numbers stay
/// as large as a page's smallest text; in a crowd, the farther units' widgets rise clear of the nearer ones.
constexpr Vec2 kReferenceScreen = CanvasScaling::kPageSize;
// Canvas units.
constexpr Vec2 kCanvasSize{150, 44};
/// The number sits inside the bar, which so takes no more room than the number alone.
constexpr Vec2 kBarSize{100, 36};
constexpr Vec2 kBarPlace{22, 0};
constexpr float kBarRim = 3.5F;
constexpr Vec2 kBadgePlace{-52, 0};
constexpr float kBadgeSize = 44;
constexpr float kRingSize = 62;
constexpr TextStyle kDigits = Theme::Type(Theme::kSmallestText);

constexpr Color kSquadHealth = Hex(0x5BE04E);
constexpr Color kEnemyHealth = Hex(0xFF4638);
constexpr Color kSquadShield = Hex(0x62D4FF);
constexpr Color kEnemyShield = Hex(0xFFB43C);

SceneObject& AddCanvas(SceneObject& root, float height) {
    SceneObject& object = WorldCanvas(root, "UiNodeRole", {0, height, 0}, kCanvasSize, 1);
    auto& canvas = *object.Get<Canvas>();
    canvas.keepsScreenSize = true;
    canvas.keepsClear = true;
    canvas.scaling = {.mode = CanvasScaling::Mode::Expand, .referenceSize = kReferenceScreen};
    return object;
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
    bar.healthText = Label(track, "Points", "", Inset(1), kDigits);
    bar.standartHealthbarColor = kSquadHealth;
    bar.specialHealthbarColor = kEnemyHealth;
    bar.standartShieldColor = kSquadShield;
    bar.specialShieldColor = kEnemyShield;
}

UI_RoleLevel& AddLevelBadge(SceneObject& canvas) {
    const BadgeParts parts = Badge(canvas, "Level", "1", Centered(Vec2(kBadgeSize), kBadgePlace));
    parts.label.style = kDigits;
    auto& badge = Hidden(parts.disc).Object().Add<UI_RoleLevel>();
    badge.m_imgLevel = parts.disc;
    badge.m_txtLevel = parts.label;
    return badge;
}

/// It runs round the level badge, and so covers nobody.
void AddReloadRing(RoleEntity& soldier, SceneObject& canvas) {
    Image& back = Picture(canvas, "Magazine", "Kit/Disc", Centered(Vec2(kRingSize), kBadgePlace), Theme::kInk);
    Picture(back, "Track", "Kit/Disc", Inset(3), Theme::kMuted);
    Image& ring = Picture(back, "Fill", "Kit/Disc", Inset(3), Theme::kGoldText);
    ring.fill = ImageFill::Clockwise;
    soldier.MagazineUI = Hidden(back).Object();
    soldier.MagazineFill = ring;
}

}  // namespace

void AddHealthBar(SceneObject& root, float height) {
    BuildBar(AddCanvas(root, height), {});
}

void AddSoldierOverhead(RoleEntity& soldier, float height) {
    SceneObject& canvas = AddCanvas(soldier.Object(), height);
    AddReloadRing(soldier, canvas);
    BuildBar(canvas, kBarPlace);
    soldier.ui_RoleLevel = AddLevelBadge(canvas);
    Hidden(Picture(canvas, "Alert", "Icon/Alert", Centered(Vec2(80), {16, 40})));
}

SceneObject& AlertMarkOf(const RoleEntity& soldier) {
    return *soldier.Object().Find("UiNodeRole/Alert");
}
