#pragma once

#include <functional>
#include <optional>
#include <string>

#include "game/data/Enums.h"
#include "vantor/common/SingletonComponent.h"

class DragLesson;
class RoomEntity;
class View_TutorialPage;

/// Runs the two tutorials: the first match, with a script for each of its floors, and the first card upgrade.
///
/// The game takes input between two steps, and the first match cannot be quit. So no step may insist: one that the
/// player has already done, has left behind or can no longer do is over at once, and shows nothing.
class GuideManager : public Vantor::SingletonComponent<GuideManager> {
public:
    std::string dialogue_1_1 = "Your mission is simple: capture the enemy leader.";
    std::string dialogue_1_2 = "Use tokens to assemble your special forces team.";
    std::string dialogue_1_3 = "Tap the button to recruit new units.";
    std::string dialogue_1_4 = "Your squad is ready. Tap Battle to begin the attack.";
    std::string dialogue_1_5 = "Tap the room to begin the attack.";
    std::string dialogue_1_6 = "Well Done. Two doors ahead. Choose our next route.";
    std::string dialogue_1_7 = "Tap the room with the safe.";
    std::string dialogue_1_8 = "The safe room can reward us with a large amount of gold.";
    std::string dialogue_1_9 = "The next room leads to the next floor. Get ready to breach.";
    std::string dialogue_2_1 = "On the next floor, your units recover and resupply.";
    std::string dialogue_2_2 = "Use supply tokens to recruit more units.";
    std::string dialogue_2_3 = "Drag two identical units together to upgrade them.";
    std::string dialogue_2_4 = "After upgrading, the unit may turn into a random unit.";
    std::string dialogue_2_5 = "Place two identical units next to each other.";
    std::string dialogue_2_6 = "Placing identical units together activates a power skill.";
    std::string dialogue_2_7 = "We still have tokens. Let’s recruit more units.";
    std::string dialogue_3_1 = "The leader is somewhere on this floor. Move in and capture him.";
    std::string dialogue_main_1 = "Some units are ready to upgrade. Go check them out.";

    /// Takes the scene's tutorial page.
    void Init();
    /// Starts the first floor's script.
    void InitGuide_Level1();
    // Routines to start on this manager as the second and the third floor begin.
    Routine OnGuide_Level1_Round2();
    Routine OnGuide_Level1_Round3();
    /// At most once in a scene.
    void InitGuide_Upgrade();
    /// New cards have no tutorial.
    void InitGuide_NewCards() {}

    /// For a raid, where the player's building is known.
    static void AnalyticsReport(GuideAnalyticsType type, int step);
    static void AnalyticsReport(int arenaId, GuideAnalyticsType type, int step);

    /// Slides the drag finger from the one point to the other, again and again.
    Routine DragRoutine(Vec3 startUIPos, Vec3 endUIPos);

    /// Across the hole around a room or a button that the finger asks the player to tap, in units of the page.
    static constexpr float kWideHole = 300;
    /// The room that the script will point at in the choice that is open, or else in the next one; none once it has
    /// no more rooms to ask for. Known before the choice opens, so that its view can be framed to show the finger.
    Ref<RoomEntity> RoomToAskFor() const { return roomToAskFor_; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Routine OnGuide_Level1_Round1();
    Routine OnGuide_Upgrade();

    void OpenPage();
    void OnPhaseChange();
    Task AbandonAtMatchEnd();
    void Abandon();

    // The steps. Each shows itself and returns what its script awaits; see GuideManagerSteps.cpp.

    using Condition = std::function<bool()>;
    using Step = Until<std::reference_wrapper<const Condition>>;

    /// A line of advice, `height` page heights above the middle of the screen.
    struct Line {
        const std::string& text;
        float height;
    };
    struct Pointing {
        std::function<Vec3()> target;
        float radius;
        bool isFromAbove;
    };

    Step Say(const std::string& text, bool isShowMask = true);
    Step AskForRecruits(const std::string& text, float height, int cardsOnBoard);
    Step AskForBattle(const std::string& text, float height);
    Step AskForRoom(const std::string& text, float height, int room);
    Step AskForDrag(const std::string& text, float height, const DragLesson& lesson);
    Step AskForCollection(const std::string& text, float height);
    void HighlightCardInfo() const;
    void HideCardInfo() const;

    Step AskForTap(Line line, const Pointing& finger, const Condition& isOver);
    void ShowDrag(const DragLesson& lesson);
    void ShowLine(Line line) const;
    void ShowLineClearOfFinger(Line line) const;
    Step FollowUntil(Condition isOver, std::function<void()> follow);
    Step Skip();
    Step Await(Condition isOver);
    void HideStep();
    /// Names the room of the script's next room step, on the current floor.
    void WillAskForRoom(std::optional<int> room);

    Ref<View_TutorialPage> m_tutorialPage;
    std::optional<RoutineHandle> upgradeRoutine;  ///< Stays set when the script has ended.
    RoutineHandle dragHint_;
    Vec3 dragHintStart_{};
    Condition isStepOver_;
    Ref<RoomEntity> roomToAskFor_;
};
