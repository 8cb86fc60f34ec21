#include "content/units/Signs.h"

#include "content/cameras/SteadySize.h"
#include "content/effects/UnitEffects.h"
#include "content/widgets/Kit.h"
#include "content/widgets/PlayerBadge.h"
#include "engine/render/SpriteLibrary.h"
#include "game/ui/overhead/UINodeEntrance.h"
#include "game/ui/overhead/UiNodePresident.h"
#include "game/ui/ranking/UI_PlayerInfo.h"

namespace {

/// Seen from the battle camera, a unit of a raid's sign is about as large as one of a page.
constexpr float kRaidUnitSize = 0.045F;

/// The tip makes way for the result page.
constexpr float kCaptureSeconds = 1.85F;

/// Rests its bottom edge on the canvas's centre.
constexpr Spot Standing(Vec2 size, float gap = 0) {
    return Centered(size, {0, size.y / 2 + gap});
}

SceneObject& AddSignCanvas(SceneObject& root, std::string name, float height, float unitSize) {
    return WorldCanvas(root, std::move(name), kUp * height, Vec2(100), unitSize);
}

}  // namespace

UiNodePresident& AddLeaderSign(SceneObject& root, float height) {
    SceneObject& canvas = AddSignCanvas(root, "UiNodePresident", height, kRaidUnitSize);
    canvas.Add<SteadySize>();
    auto& sign = canvas.Add<UiNodePresident>();
    Image& plate = Bubble(canvas, "Plate", Standing({380, 124}, 24), Theme::kDanger.Darker(0.2F));
    sign.enemyInfo = PlayerBadge(plate, "Opponent", Inset(14));
    PopIn(plate);

    Image& arrow = Picture(canvas, "Arrow", "Icon/Target", Standing(Vec2(90), 160));
    Bob(arrow);
    sign.arrowTip = arrow.Object();

    SceneObject& capture = Node(canvas, "Capture", Standing(Vec2(210), 210));
    Sunburst(capture, Inset(-110));
    Picture(capture, "Handcuffs", "Icon/Handcuffs");
    Label(capture, "Label", "Arrested!", Around(Align::kBottom, {}, {460, 100}), Theme::Type(80), Theme::kGoldText);
    sign.captureTip = capture;
    sign.fx_Capture =
        AddFeedback(canvas).Activate(capture).Scale(capture, 0.1F, 1, 0.4F, Ease::OutBack).Sound("arrest");
    // The name goes with it, or it would show through the result page beside the same name.
    sign.fx_Capture->Particles(AddStarBurst(root)).Wait(kCaptureSeconds).Scale(capture, 1, 0, 0.15F, Ease::InBack);
    sign.fx_Capture->Scale(plate.Object(), 1, 0, 0.15F, Ease::InBack);
    return sign;
}

UINodeEntrance& AddEntranceSign(SceneObject& root, float height) {
    SceneObject& canvas = Hidden(AddSignCanvas(root, "UINodeEntrance", height, kRaidUnitSize));
    canvas.Get<Canvas>()->facesCamera = false;
    auto& sign = canvas.Add<UINodeEntrance>();
    sign.m_imgEntrance = Picture(canvas, "Plate", "", Fill(), Theme::kAction);
    // The sign lays its plate flat and askew, so the letter stands on it rather than being part of it.
    sign.m_txtEntrance = Label(canvas, "Letter", "", Standing(Vec2(80)), Theme::kHeading);
    sign.m_spriteEntranceA = SpriteLibrary::Named("Kit/Badge");
    sign.m_spriteEntranceB = SpriteLibrary::Named("Kit/Plate");
    sign.m_spriteEntranceC = SpriteLibrary::Named("Kit/PillPlate");
    return sign;
}
