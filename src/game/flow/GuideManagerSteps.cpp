// How each kind of step shows itself, and when it is over.

#include "engine/motion/Tween.h"
#include "engine/ui/Input.h"
#include "engine/ui/UiRect.h"
#include "game/board/NodeManager.h"
#include "game/flow/DragLesson.h"
#include "game/flow/GuideCues.h"
#include "game/flow/GuideManager.h"
#include "game/ui/cards/UI_KingCardCell.h"
#include "game/ui/hud/View_GamePage.h"
#include "game/ui/tutorial/View_TutorialPage.h"
#include "vantor/pages/UIManager.h"

using namespace GuideCues;

namespace {

constexpr float kWideHole = 300;
constexpr float kDefaultHole = 0;
constexpr Vec2 kSlotHole{150, 150};
constexpr float kDragBeat = 1;  ///< Real seconds.

UI_KingCardCell& CardInfo() {
    return *Vantor::UIManager::GetPage<View_GamePage>()->CardInfo();
}

/// A room beside the squad's lies partly off a narrow screen, and the view cannot be dragged on the first floor.
Vec3 KeptInView(Vec3 place, const View_TutorialPage& page) {
    constexpr float kMargin = 0.6F * kWideHole;
    const Vec2 margin(kMargin * page.Object().WorldScale().x);
    const Rect view = page.Get<UiRect>()->ScreenRect();
    return {glm::clamp(Vec2(place), view.min + margin, view.max - margin), 0};
}

/// The board is left alone under the player's finger, which may be holding one of its cards.
bool IsOver(const DragLesson& lesson) {
    if (!IsPreparing() || lesson.IsLearnt()) return true;
    return !Service<Input>().PointerHeld() && !lesson.SetUp();
}

}  // namespace

GuideManager::Step GuideManager::Say(const std::string& text, bool isShowMask) {
    m_tutorialPage->ShowDialogue(text, isShowMask);
    return Await([this] { return !m_tutorialPage->IsWaitDialogue; });
}

GuideManager::Step GuideManager::AskForRecruits(const std::string& text, float height, int cardsOnBoard) {
    return AskForTap({text, height}, {.target = RecruitButtonPlace, .radius = kWideHole, .isFromAbove = true},
                     [=] { return CardsOnBoard() >= cardsOnBoard || !CanRecruit(); });
}

GuideManager::Step GuideManager::AskForBattle(const std::string& text, float height) {
    return AskForTap({text, height}, {.target = BattleButtonPlace, .radius = kWideHole, .isFromAbove = true},
                     [] { return !IsPreparing(); });
}

GuideManager::Step GuideManager::AskForRoom(const std::string& text, float height, int room) {
    const auto place = [this, room] { return KeptInView(RoomPlace(room), *m_tutorialPage); };
    return AskForTap({text, height}, {.target = place, .radius = kWideHole, .isFromAbove = false},
                     [=] { return !IsOnOffer(room); });
}

/// Also over while something covers the tab bar, so that the player can deal with that first.
GuideManager::Step GuideManager::AskForCollection(const std::string& text, float height) {
    const auto isOver = [] { return IsCollectionOpen() || !IsTabBarFree(); };
    return AskForTap({text, height}, {.target = CollectionTabPlace, .radius = kDefaultHole, .isFromAbove = true},
                     isOver);
}

GuideManager::Step GuideManager::AskForTap(Line line, const Pointing& finger, const Condition& isOver) {
    if (isOver()) return Skip();
    ShowLine(line);
    m_tutorialPage->ShowFingerAndMask(finger.target(), finger.radius, finger.isFromAbove);
    return FollowUntil(isOver, [this, target = finger.target] { m_tutorialPage->MoveFingerAndMask(target()); });
}

GuideManager::Step GuideManager::AskForDrag(const std::string& text, float height, const DragLesson& lesson) {
    if (IsOver(lesson)) return Skip();
    const auto cutHoles = [this, &lesson] {
        m_tutorialPage->GetTutorialMask().ShowMask2(SlotPlace(lesson.from), kSlotHole);
        m_tutorialPage->GetTutorialMask().ShowMask3(SlotPlace(lesson.to), kSlotHole);
    };
    ShowLine({text, height});
    cutHoles();
    dragHint_ = StartRoutine(DragRoutine(SlotPlace(lesson.from), SlotPlace(lesson.to)));
    return FollowUntil([&lesson] { return IsOver(lesson); }, cutHoles);
}

Routine GuideManager::DragRoutine(Vec3 startUIPos, Vec3 endUIPos) {
    const Ref<SceneObject> finger = m_tutorialPage->DragFinger().SetActive(true);
    Tween::KillAll(*finger);
    while (true) {
        finger->SetPosition(startUIPos);
        co_await RealSeconds(kDragBeat);
        Tween::Move(*finger, endUIPos, kDragBeat).Unscaled();
        co_await RealSeconds(kDragBeat);
        finger->SetPosition(endUIPos);
        co_await RealSeconds(kDragBeat);
    }
}

/// Keeps the panel that the last drop brought up, and lights it.
void GuideManager::HighlightCardInfo() const {
    if (!CardInfo().Object().IsActive()) return;
    const UiRect& panel = *CardInfo().infoRect();
    m_tutorialPage->GetTutorialMask().ShowMask2(panel.Object().Position(), panel.Size());
    NodeManager::Instance().ClearCoro();
}

void GuideManager::HideCardInfo() const {
    m_tutorialPage->HideTutorialMask();
    CardInfo().Object().SetActive(false);
}

void GuideManager::ShowLine(Line line) const {
    m_tutorialPage->ShowDialogue2(line.text, line.height * m_tutorialPage->Get<UiRect>()->Height());
}

/// `follow` keeps the holes on their targets while the camera settles, or when the window changes.
GuideManager::Step GuideManager::FollowUntil(Condition isOver, std::function<void()> follow) {
    return Await([this, isOver = std::move(isOver), follow = std::move(follow)] {
        if (isOver()) {
            HideStep();
            return true;
        }
        follow();
        return false;
    });
}

GuideManager::Step GuideManager::Skip() {
    return Await([] { return true; });
}

GuideManager::Step GuideManager::Await(Condition isOver) {
    isStepOver_ = std::move(isOver);
    return Step(std::cref(isStepOver_));
}

void GuideManager::HideStep() {
    dragHint_.Stop();
    m_tutorialPage->DragFinger().SetActive(false);
    m_tutorialPage->HideAllGuide();
}
