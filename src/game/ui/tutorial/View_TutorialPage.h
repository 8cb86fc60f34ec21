#pragma once

#include <functional>
#include <string_view>

#include "engine/core/Geometry.h"
#include "game/ui/tutorial/TutorialMask.h"
#include "vantor/pages/UI_Page.h"

class FeedbackPlayer;
class Image;
class Text;

/// What a tutorial draws over the game, and where it lets the player press. It knows nothing of the steps: a script
/// calls it and polls it. Positions are on the canvas.
class View_TutorialPage : public Vantor::UI_Page {
public:
    using Action = std::function<void()>;

    Ref<TutorialMask> m_tutorialMask;
    Ref<SceneObject> m_fullMask;  ///< The dimming that the holes are cut out of.
    Ref<SceneObject> m_guideFingers;
    Ref<SceneObject> m_dragFinger;
    Ref<SceneObject> m_guideScale;  ///< Shows how to pinch.
    Ref<SceneObject> m_guideTxtLine;
    Ref<Text> m_txtGuideLine;
    Ref<SceneObject> m_guideDialogue;
    Ref<SceneObject> m_guideDialogueBg;
    Ref<Text> m_txtGuideDialogue;
    Ref<FeedbackPlayer> fx_DialogueShow;
    Ref<FeedbackPlayer> fx_DialogueHide;
    Ref<FeedbackPlayer> fx_DialogueIdle;

    /// Around the fingertip of the upright finger, in canvas units: all that its tapping hand sweeps through.
    Rect m_handReach{};

    bool IsWaitDialogue = false;  ///< While a dialogue waits for its tap.

    bool IsOpened() const { return isPageDisplayed; }
    Vec3 FingerPos() const { return m_guideFingers->Position(); }
    /// The script moves this one itself.
    SceneObject& DragFinger() const { return *m_dragFinger; }
    TutorialMask& GetTutorialMask() const { return *m_tutorialMask; }

    void Initialise() override { HideAllGuide(); }
    void PlayShowAnimation() override;
    void PlayHideAnimation() override;
    /// All but the drag finger.
    void HideAllGuide();

    // Words. A blank text changes nothing.

    /// Stays until a tap anywhere, which hides everything. `isShowMask` puts a backdrop behind it.
    void ShowDialogue(std::string_view txt, bool isShowMask);
    void HideDialogue();
    /// A single line, `posY` above the middle of the page.
    void ShowDialogue2(std::string_view txt, float posY) const;
    void HideDialogue2() const;
    /// Whether the finger's hand or its hole lies over the line's words.
    bool IsLineOverFinger() const;

    // Fingers and holes. `isRotate` turns the finger half round from how it points now.

    void ShowGuideFingers(Vec3 pos, bool isRotate) const;
    void ShowFinger(Vec3 pos, bool isRotate) const { ShowGuideFingers(pos, isRotate); }
    void HideGuideFingers() const;
    void ShowFingerAndMask(Vec3 pos, float radius, bool isRotate) const;
    /// Keeps the two on a target that moves.
    void MoveFingerAndMask(Vec3 pos) const;
    void ShowMask(Vec3 pos, float radius, bool isRotate) const;
    void ShowTutorialMask(Vec3 pos, Ref<Image> image, float radius) const;
    void HideTutorialMask() const;
    void ShowGuideScale();

    // Each of these waits in real time, hides everything and then runs `action`, which may be empty.

    /// Waits for the first press after `delay` seconds.
    void StartTutorialWaitClick(Action action, float delay);
    void StartTutorialAutoHide(Action action);
    void StopTutorialAutoHide() const { _hideTutorialRoutine.Stop(); }

private:
    Routine HideOnPress(float delay, Action action);
    Task IdleOnceShown();
    Task CloseOnceHidden();
    void HideThen(const Action& action);

    RoutineHandle _dialogueRoutine;
    RoutineHandle _waitClickRoutine;
    RoutineHandle _hideTutorialRoutine;
    /// What is still to come of the dialogue's last show or hide. The next of either calls it off.
    RoutineHandle dialogueTask_;
};
