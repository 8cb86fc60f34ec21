// How a card view deploys its unit, by a drag or by a click.

#include "engine/motion/FeedbackPlayer.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/board/BoardRay.h"
#include "game/board/LoopNodeEntity.h"
#include "game/board/NodeEntity.h"
#include "game/board/NodeManager.h"
#include "game/data/ExcelConfig.h"
#include "game/services/NewAudioController.h"
#include "game/ui/cards/UI_Building.h"
#include "game/ui/cards/UI_BuildingFrame.h"
#include "game/ui/cards/UI_KingCardCell.h"
#include "game/ui/hud/View_GamePage.h"
#include "vantor/assets/AssetsManager.h"
#include "vantor/pages/UIManager.h"
#include "vantor/tools/CanvasTools.h"

using Vantor::Tools::WorldPosConvertToScreenPos;

namespace {

constexpr float kReach = 10000;  ///< World units that the pointer's ray looks for a slot.

Ref<View_GamePage> Hud() {
    return Vantor::UIManager::GetPage<View_GamePage>();
}

// Does nothing when there is no game page.
void ShowCardInfo(bool isShown) {
    if (Hud()) Hud()->kingCardCell->Object().SetActive(isShown);
}

// The id's range picks the folder: 7 is in Barrack, 150 in Skill, and any id outside both ranges,
// such as 100 or 201, in Move.
const char* PreviewFolder(int cardId) {
    if (cardId >= 1 && cardId <= 99) return "Assets/Games/Prefabs/Units/Barrack/";
    if (cardId >= 101 && cardId <= 199) return "Assets/Games/Prefabs/Units/Skill/";
    return "Assets/Games/Prefabs/Units/Move/";
}

// Stops both hover effects, since the caller does not know which one `EnterSlot` started. Accepts
// an empty slot, so callers need not check.
void Unlight(Ref<LoopNodeEntity> slot) {
    if (!slot) return;
    StopFeedback(slot->Fx_Placable);
    StopFeedback(slot->Fx_Unplacable);
    PlayFeedback(slot->Fx_Disappear);
}

}  // namespace

void UI_Building::OnPointerClick(const PointerEvent& /*event*/) {
    // A click has no target slot, so `SpawnSoldier` passes the zero position to the board.
    if (isClickMode) SpawnSoldier();
}

void UI_Building::Deploy(Vec3 position) const {
    NodeManager& board = NodeManager::Instance();
    board.StartRoutine(board.SpawnSoldier(ExcelConfig::Instance().units.At(cardId), position));
}

void UI_Building::OnDragBegin(const PointerEvent& event) {
    // An id other than 0 also proves that `Init` has run and `uiRoot` is set, which the move to
    // another parent below relies on.
    if (isClickMode || cardId == 0 || !Hud() || !Hud()->isCoinEnough(buildingPrice)) return;
    ShowCardInfo(true);
    // The panel starts at level 1, the level the card has until it hovers over a slot where it
    // would merge.
    Hud()->kingCardCell->Init(cardId, 1, true);
    NewAudioController::PlayUI("game_card_pickup");
    isDraging_ = true;
    currentNode = nullptr;  // Else the slot of the last drop would not light up again.

    const auto hit = CastAtBoard(event.position, kReach);
    if (hit) CreateBuildingObj(hit->point);
    // The view leaves its home for the parent above it, and `ReturnHome` undoes this. If the ray
    // misses the board, the zero point stands in for the hit.
    Object().SetParent(uiRoot->Parent()).SetPosition(WorldPosConvertToScreenPos(hit ? hit->point : Vec3()));
}

void UI_Building::CreateBuildingObj(Vec3 position) {
    DestroyPreview();
    const std::string address = PreviewFolder(cardId) + ExcelConfig::Instance().units.At(cardId).unit_model + ".prefab";
    // The drag flag alone is not enough: if a second drag has begun, the flag is true again when
    // the first load arrives. Its request 1 then differs from the counter's 2, and it is dropped.
    const int request = ++previewRequests_;
    const auto onLoaded = [this, address, position, request](const Template* source) {
        if (!source) return Log::Error("[UI_Building] 预览预制体未找到: {}", address);
        // The drag that asked for it may have ended, or another begun, while it loaded.
        if (isDraging_ && request == previewRequests_) MakePreview(*source, position);
    };
    Vantor::AssetsManager::LoadAssetAsync<Template>(address, {this, onLoaded});
}

void UI_Building::MakePreview(const Template& source, Vec3 position) {
    // The preview stays inactive until `DragCompleted` shows it, and only if that call does not
    // destroy it.
    buildingObj = Instantiate(source, position, {}).SetLocalScale(1).SetActive(false);
    // The preview was just made inactive, so the search has to include inactive objects to find
    // its colliders.
    buildingObj->ForEachInChildren<Collider>([](Collider& collider) { collider.SetEnabled(false); },
                                             Search::IncludeInactive);
}

void UI_Building::DestroyPreview() {
    // The reference is emptied before the object is destroyed, so a second call finds nothing to
    // do.
    if (const auto preview = std::exchange(buildingObj, nullptr)) preview->Destroy();
}

void UI_Building::OnDrag(const PointerEvent& event) {
    // Without a running drag or a loaded preview no ray is cast, and the view stays where it is.
    const auto hit = isDraging_ && buildingObj ? CastAtBoard(event.position, kReach) : std::nullopt;
    if (!hit) return;
    buildingObj->SetPosition(hit->point);
    Object().SetPosition(WorldPosConvertToScreenPos(hit->point));

    const auto slot = hit->Object().Get<LoopNodeEntity>();
    // The effects start once on entering a slot, not again on each move within it.
    if (slot && slot == currentNode) return;
    lastNode = std::exchange(currentNode, slot);
    if (lastNode) Shrink(false);
    // The old slot goes dark before the new one lights up. Over no slot, the card's level is 1
    // again.
    Unlight(std::exchange(lastNode, nullptr));
    const int level = slot ? EnterSlot(*slot) : 1;
    if (level != Hud()->kingCardCell->Level()) Hud()->kingCardCell->SetLevel(level);
}

int UI_Building::EnterSlot(LoopNodeEntity& slot) {
    const auto held = slot.BuildingEntity;
    // Only an equal card at level 1 merges. Card 5 over a level 1 card 5 gives 2, while over a
    // level 2 card 5 or over another card the slot refuses it. An empty slot fits and gives 1.
    const bool merges = held && held->CardId() == cardId && held->Level() == 1;
    const bool fits = !held || merges;
    if (buildingFrame) buildingFrame->SetPlacable(fits);
    Shrink(fits);
    PlayFeedback(fits ? slot.Fx_Placable : slot.Fx_Unplacable);
    return merges ? 2 : 1;
}

void UI_Building::Shrink(bool isSmall) const {
    // The opposite effect is stopped first, so that the two do not scale the view at once.
    StopFeedback(isSmall ? fx_bigger : fx_smaller);
    PlayFeedback(isSmall ? fx_smaller : fx_bigger);
}

void UI_Building::OnDragEnd(const PointerEvent& event) {
    // Clearing the flag first lets a drag end only once, also when `OnDisable` has already ended
    // it, and makes a preview that loads later be dropped.
    if (!std::exchange(isDraging_, false)) return;
    ShowCardInfo(false);
    // A drag without a preview deploys nothing, but the card still comes home.
    if (const auto hit = buildingObj ? CastAtBoard(event.position, kReach) : std::nullopt) Deploy(hit->point);
    CancelDrag();
}

// Also runs after a deployment, through `OnDragEnd`. It leaves `currentNode` set, and
// `DragCompleted` reads it for the effect on the slot.
void UI_Building::CancelDrag() {
    NewAudioController::PlayUI("game_card_cancel");
    DestroyPreview();
    ReturnHome();
    RestoreSize();
    Unlight(currentNode);
    if (buildingFrame) buildingFrame->SetPlacable(true);
}

void UI_Building::OnDisable() {
    // Only a view hidden during a drag has something to undo. Its parent is not restored here: the
    // next `Init` does that, and `OnEnable` restores the size.
    if (!std::exchange(isDraging_, false)) return;
    ShowCardInfo(false);
    if (buildingObj) Log::Info("物体隐藏，没有完成拖拽");
    DestroyPreview();
    Unlight(std::exchange(currentNode, nullptr));
}

void UI_Building::DragCompleted(bool autoDestroy) {
    // An id of 0 marks the view as empty, so `OnDragBegin` refuses it until the next `Init`.
    cardId = 0;
    icon->Object().SetActive(false);
    if (buildingLevelText) buildingLevelText->Object().SetActive(false);
    if (starRoot) starRoot->SetActive(false);
    Log::Info("完成拖拽");

    if (autoDestroy) DestroyPreview();
    // Emptying `buildingObj` before the view is hidden keeps `OnDisable` from destroying the
    // preview that was just shown.
    if (const auto preview = std::exchange(buildingObj, nullptr)) preview->SetActive(true);
    ReturnHome();
    // Copied before the view is hidden, because `OnDisable` clears `currentNode` if the drag is
    // still running.
    const Ref<LoopNodeEntity> slot = currentNode;
    Object().SetActive(false);
    Unlight(slot);
    if (slot) PlayFeedback(slot->Fx_Placed);
    if (buildingFrame) buildingFrame->SetPlaced();
    Hud()->ConsumeCoin(buildingPrice);
}
