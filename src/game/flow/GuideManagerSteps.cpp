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

constexpr float kTabHole = 220;  ///< Takes in the caption under the icon.
constexpr Rect kSlotHole{{-75, -75}, {75, 75}};
/// Around a slot's middle, with room for the head and the badges of whoever stands there: those tell two equal cards.
constexpr Rect kFigureHole{{-110, -80}, {110, 142}};
constexpr float kDragBeat = 1;  ///< Real seconds.

UI_KingCardCell& CardInfo() {
    return *Vantor::UIManager::GetPage<View_GamePage>()->CardInfo();
}

/// A place on the canvas, and a size in its units.
struct Hole {
    Vec3 middle;
    Vec2 size;
};

Hole HoleOver(int slot, const View_TutorialPage& page) {
    const Rect area = HoldsCard(slot) ? kFigureHole : kSlotHole;
    return {SlotPlace(slot) + Vec3(area.Center(), 0) * page.Object().WorldScale().x, area.Size()};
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

void GuideManager::WillAskForRoom(std::optional<int> room) {
    roomToAskFor_ = room ? RoomOf(*room) : Ref<RoomEntity>();
}

GuideManager::Step GuideManager::AskForRoom(const std::string& text, float height, int room) {
    const auto place = [room] { return RoomPlace(room); };
    return AskForTap({text, height}, {.target = place, .radius = kWideHole, .isFromAbove = false},
                     [=] { return !IsOnOffer(room); });
}

/// Also over while something covers the tab bar, so that the player can deal with that first.
GuideManager::Step GuideManager::AskForCollection(const std::string& text, float height) {
    const auto isOver = [] { return IsCollectionOpen() || !IsTabBarFree(); };
    return AskForTap({text, height}, {.target = CollectionTabPlace, .radius = kTabHole, .isFromAbove = true}, isOver);
}

GuideManager::Step GuideManager::AskForTap(Line line, const Pointing& finger, const Condition& isOver) {
    if (isOver()) return Skip();
    m_tutorialPage->ShowFingerAndMask(finger.target(), finger.radius, finger.isFromAbove);
    ShowLineClearOfFinger(line);
    return FollowUntil(isOver, [this, line, target = finger.target] {
        m_tutorialPage->MoveFingerAndMask(target());
        ShowLineClearOfFinger(line);
    });
}

GuideManager::Step GuideManager::AskForDrag(const std::string& text, float height, const DragLesson& lesson) {
    if (IsOver(lesson)) return Skip();
    ShowLine({text, height});
    ShowDrag(lesson);
    return FollowUntil([&lesson] { return IsOver(lesson); }, [this, &lesson] { ShowDrag(lesson); });
}

/// The finger starts afresh only when the board has moved on the screen.
void GuideManager::ShowDrag(const DragLesson& lesson) {
    const Hole from = HoleOver(lesson.from, *m_tutorialPage);
    const Hole to = HoleOver(lesson.to, *m_tutorialPage);
    m_tutorialPage->GetTutorialMask().ShowMask2(from.middle, from.size);
    m_tutorialPage->GetTutorialMask().ShowMask3(to.middle, to.size);

    if (m_tutorialPage->DragFinger().IsActive() && Distance(dragHintStart_, SlotPlace(lesson.from)) < 1) return;
    dragHintStart_ = SlotPlace(lesson.from);
    dragHint_.Stop();
    dragHint_ = StartRoutine(DragRoutine(dragHintStart_, SlotPlace(lesson.to)));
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

/// On a tall screen a line just above a button at the bottom lies where the hand reaches up to tap it. It then goes as
/// far the other way from the middle.
void GuideManager::ShowLineClearOfFinger(Line line) const {
    ShowLine(line);
    if (m_tutorialPage->IsLineOverFinger()) ShowLine({line.text, -line.height});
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
