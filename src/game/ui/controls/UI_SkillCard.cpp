/*
 * Keeps the count of one skill card and shows where a drag would aim it. Init must come first, as
 * it sets the id that the drag looks up. OnDragBegin creates the aim circle, OnDrag moves it by
 * casting a ray from the pointer, and the end of the drag or disabling the card destroys it.
 */
#include "game/ui/controls/UI_SkillCard.h"

#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/camera/CameraController_New.h"
#include "game/data/ExcelConfig.h"
#include "game/data/TagLayer.h"
#include "game/flow/GameManager.h"
#include "game/ui/SpriteLoading.h"
#include "game/ui/cards/CardArt.h"
#include "vantor/tools/CoreExtensions.h"

namespace {

constexpr float kReach = 10000;        ///< World units that the pointer's ray looks for ground.
constexpr float kCircleHeight = 0.5F;  ///< World units of the aim circle above the ground.

// Empty when the ray meets nothing on that one layer within reach.
std::optional<RayHit> CastAt(int layer, const PointerEvent& event) {
    const Ray ray = CameraController_New::mainCamera->ScreenPointToRay(event.position);
    return Physics::Raycast(ray, kReach, LayerMask::Of({layer}));
}

// Falls back to a plain sphere when no aim template is set. That sphere has no children, which is
// how Aim tells the two apart.
SceneObject& MakeCircle() {
    if (const Template& aim = GameManager::Instance().SkillAimTemplate) return Instantiate(aim);
    SceneObject& sphere = SceneObject::Create("Sphere");
    AddMesh(sphere, CachedMesh("UnitSphere", [](MeshBuilder& m) { m.Sphere({}, 0.5F); }));
    return sphere;
}

}  // namespace

void UI_SkillCard::Init(int id) {
    cardId = id;
    cardCount = 0;
    const std::string address = CardArt::SkillIconAddress(ExcelConfig::Instance().units.At(id).unit_model);
    for (const auto image : {icon, icon2}) {
        if (image) LoadSpriteInto(image, address);
    }
    for (const auto label : {count1, count2}) label->SetText("0");
    activeBtn->SetActive(true);
}

void UI_SkillCard::AddCard(int count) {
    cardCount += count;
    for (const auto label : {count1, count2}) label->SetText(Formatted("x{0}", cardCount));
}

void UI_SkillCard::OnDragBegin(const PointerEvent& event) {
    // An id of 0 means that Init has not run yet.
    if (cardId == 0 || cardCount <= 0) return;
    // Set before the ground is looked for: a drag that begins off the ground counts as dragging,
    // but stays without a circle, since OnDrag only moves one that exists.
    isDraging_ = true;
    const auto ground = CastAt(TagLayer::layer_Ground(), event);
    if (!ground) return;
    const float radius = ExcelConfig::Instance().units.At(cardId).damage_range;
    circleObj = MakeCircle().SetPosition(Vantor::SetY(ground->point, kCircleHeight)).SetLocalScale({radius, 1, radius});
}

void UI_SkillCard::OnDrag(const PointerEvent& event) {
    if (!circleObj) return;
    // The default layer is tried first and wins over any ground behind it. When the ray meets
    // neither, the circle stays where it was.
    if (const auto board = CastAt(TagLayer::layer_Default(), event)) {
        Aim(Vantor::SetY(board->point, kCircleHeight), true);
    } else if (const auto ground = CastAt(TagLayer::layer_Ground(), event)) {
        Aim(ground->point, false);
    }
}

void UI_SkillCard::Aim(Vec3 position, bool isOverBoard) {
    circleObj->SetPosition(position);
    if (circleObj->ChildCount() == 0) return;  // The plain sphere has only one look.
    // The template's first child must hold the two looks in this order: over the board, then off
    // it.
    const SceneObject& looks = circleObj->Child(0);
    looks.Child(0).SetActive(isOverBoard);
    looks.Child(1).SetActive(!isOverBoard);
}

void UI_SkillCard::StopAiming() {
    isDraging_ = false;
    // The field is emptied before the circle goes, so a second call, such as a disable after the
    // drag has ended, finds nothing to destroy.
    if (const auto circle = std::exchange(circleObj, nullptr)) circle->Destroy();
}
