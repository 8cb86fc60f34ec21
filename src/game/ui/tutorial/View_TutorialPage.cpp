/*
 * Shows the tutorial's guides, namely dialogues, a text line, a pointing hand, holes in the
 * dimming and a pinch hint, and hides them on a press or after a time. Waiting for a press and
 * hiding automatically both end in HideThen, which clears the guides before it runs the caller's
 * action. The dialogue's effects run as a task of their own, so each change of dialogue first
 * stops the one before. Waits for the player count real time, while the dialogue's effects count
 * game time.
 */
#include "game/ui/tutorial/View_TutorialPage.h"

#include "engine/core/NumberText.h"
#include "engine/motion/FeedbackPlayer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Input.h"
#include "engine/ui/Text.h"
#include "vantor/pages/UIManager.h"
#include "vantor/tools/ComponentExtensions.h"

namespace {

// Seconds of game time.
constexpr float kDialogueShowTime = 0.3F;
constexpr float kDialogueHideTime = 0.2F;

// Seconds of real time.
constexpr float kDeafTime = 0.1F;  ///< So that the press which brought a dialogue up cannot close it.
constexpr float kPinchHintTime = 4;
constexpr float kAutoHideTime = 5;

void Replay(Ref<FeedbackPlayer> player) {
    ResetFeedback(player);
    PlayFeedback(player);
}

}  // namespace

void View_TutorialPage::PlayShowAnimation() {
    Vantor::UIManager::OnPageOpened(*this);
    isPageDisplayed = true;
}

void View_TutorialPage::PlayHideAnimation() {
    // Ends the pending waits, so that none of them runs its action after the page has closed.
    StopAllRoutines();
    Vantor::UIManager::OnPageClosed(*this);
    isPageDisplayed = false;
}

void View_TutorialPage::HideAllGuide() {
    HideGuideFingers();
    m_tutorialMask->HideMask();
    HideDialogue2();
    HideDialogue();
    m_fullMask->SetActive(false);
}

void View_TutorialPage::ShowDialogue(std::string_view txt, bool isShowMask) {
    // A blank text changes nothing: a dialogue already on show stays, and so does its wait.
    if (Trim(txt).empty()) return;
    m_fullMask->SetActive(true);
    m_guideDialogue->SetActive(true);
    m_guideDialogueBg->SetActive(isShowMask);
    m_txtGuideDialogue->SetText(txt);

    // Earlier waits would otherwise close this dialogue or run their action on the press meant for
    // it. It must come before the new wait is started, or it would stop that one too.
    StopAllRoutines();
    IsWaitDialogue = true;
    // The flag drops in the action, after the guides have begun to hide, so code that watches it
    // learns when the player has pressed.
    _dialogueRoutine = StartRoutine(HideOnPress(kDeafTime, [this] { IsWaitDialogue = false; }));

    // A dialogue is often followed directly by the next, while CloseOnceHidden is still waiting.
    // Left running, it would switch off the new dialogue and clear its text 0.2 seconds later.
    dialogueTask_.Stop();
    ResetFeedback(fx_DialogueHide);
    Replay(fx_DialogueShow);
    dialogueTask_ = StartTask(IdleOnceShown());
}

Task View_TutorialPage::IdleOnceShown() {
    co_await Seconds(kDialogueShowTime);
    Replay(fx_DialogueIdle);
}

void View_TutorialPage::HideDialogue() {
    dialogueTask_.Stop();
    StopFeedback(fx_DialogueIdle);
    Replay(fx_DialogueHide);
    // The object stays active until the hide effect has had its time. The task is kept so that a
    // new dialogue can cancel the closing.
    dialogueTask_ = StartTask(CloseOnceHidden());
}

Task View_TutorialPage::CloseOnceHidden() {
    co_await Seconds(kDialogueHideTime);
    m_guideDialogue->SetActive(false);
    m_txtGuideDialogue->SetText("");
    // A dialogue hidden by code, without a press, still has its wait running, so it is stopped
    // here and the flag is cleared.
    _dialogueRoutine.Stop();
    IsWaitDialogue = false;
}

void View_TutorialPage::ShowDialogue2(std::string_view txt, float posY) const {
    if (Trim(txt).empty()) return;
    m_txtGuideLine->Object().Parent()->Get<UiRect>()->SetAnchoredPosition({0, posY});
    m_txtGuideLine->SetText(txt);
    m_guideTxtLine->SetActive(true);
}

void View_TutorialPage::HideDialogue2() const {
    m_guideTxtLine->SetActive(false);
}

// Compares the box of the words with a box around both the circular hole and the hand. If either
// the line or the hand is hidden, nothing can overlap.
bool View_TutorialPage::IsLineOverFinger() const {
    if (!m_guideTxtLine->IsActive() || !m_guideFingers->IsActive()) return false;
    // From places alone, which the line's pop-in leaves as they are while it grows.
    const float scale = Object().WorldScale().x;
    const SceneObject& text = m_txtGuideLine->Object();
    const Vec2 pivot = Vec2(text.Parent()->Position()) + Vec2(text.LocalPosition()) * scale;
    const Rect box = m_txtGuideLine->GetRect().LocalRect();
    // With a scale of 0.5, a pivot at (400, 300) and a box from (-200, -50) to (200, 50), the
    // words span (300, 275) to (500, 325).
    const Rect words{pivot + box.min * scale, pivot + box.max * scale};

    const Vec3 fingertip = m_guideFingers->Position();
    Rect reach = m_tutorialMask->maskImage->GetRect().ScreenRect();
    for (const Vec2& corner : {m_handReach.min,
                               m_handReach.max,
                               {m_handReach.min.x, m_handReach.max.y},
                               {m_handReach.max.x, m_handReach.min.y}}) {
        // All four corners are needed, because once the hand is turned any of them may be the
        // outermost.
        reach.Include(Vec2(fingertip + m_guideFingers->Rotation() * Vec3(corner * scale, 0)));
    }
    return words.Overlaps(reach);
}

void View_TutorialPage::ShowGuideFingers(Vec3 pos, bool isRotate) const {
    constexpr Vec3 kHalfTurn{0, 0, 180};
    m_fullMask->SetActive(true);
    m_guideFingers->SetPosition(pos).SetActive(true);
    // The half turn is added to the present rotation, so a second call with it turns the hand
    // back. HideGuideFingers resets the rotation for the next use.
    if (isRotate) m_guideFingers->SetLocalRotation(m_guideFingers->LocalRotation() * Euler(kHalfTurn));
}

void View_TutorialPage::HideGuideFingers() const {
    m_guideFingers->SetActive(false).SetPosition({}).SetLocalRotation({});
}

void View_TutorialPage::ShowFingerAndMask(Vec3 pos, float radius, bool isRotate) const {
    ShowGuideFingers(pos, isRotate);
    ShowMask(pos, radius, isRotate);
}

// Moves the hand and the circle together and leaves their size and visibility as they are, so both
// must already be shown.
void View_TutorialPage::MoveFingerAndMask(Vec3 pos) const {
    m_guideFingers->SetPosition(pos);
    m_tutorialMask->maskImage->Object().SetPosition(pos);
}

void View_TutorialPage::ShowMask(Vec3 pos, float radius, bool /*isRotate*/) const {
    ShowTutorialMask(pos, {}, radius);
    // The circle does not switch on the dimming by itself, so it is done here. ShowTutorialMask
    // leaves it to its caller.
    m_fullMask->SetActive(true);
}

void View_TutorialPage::ShowTutorialMask(Vec3 pos, Ref<Image> image, float radius) const {
    m_tutorialMask->ShowMask(pos, image, radius);
}

void View_TutorialPage::HideTutorialMask() const {
    m_tutorialMask->HideMask();
}

void View_TutorialPage::ShowGuideScale() {
    m_fullMask->SetActive(true);
    m_guideScale->SetActive(true);
    // Real time lets the hint disappear even while the game's time stands still.
    Vantor::DelayNoTimeScale(*this, kPinchHintTime, [this] { m_guideScale->SetActive(false); });
}

void View_TutorialPage::StartTutorialWaitClick(Action action, float delay) {
    // Only the latest wait counts: an earlier one is dropped together with its action.
    _waitClickRoutine.Stop();
    _waitClickRoutine = StartRoutine(HideOnPress(delay, std::move(action)));
}

void View_TutorialPage::StartTutorialAutoHide(Action action) {
    StopTutorialAutoHide();
    _hideTutorialRoutine =
        Vantor::DelayNoTimeScale(*this, kAutoHideTime, [this, action = std::move(action)] { HideThen(action); });
}

Routine View_TutorialPage::HideOnPress(float delay, Action action) {
    // Presses during the delay are ignored, since the pointer is not looked at until it has
    // passed.
    co_await RealSeconds(delay);
    co_await Until([] { return Service<Input>().PointerPressed(); });
    HideThen(action);
}

void View_TutorialPage::HideThen(const Action& action) {
    // Hiding comes first so that the action can bring up the next guide; the other way round, that
    // guide would be hidden at once. An empty action just hides.
    HideAllGuide();
    if (action) action();
}
