// What the tutorials say and ask for, in order.

#include "game/data/GameData.h"
#include "game/flow/BondLesson.h"
#include "game/flow/GuideCues.h"
#include "game/flow/GuideManager.h"
#include "game/flow/MergeLesson.h"

using namespace GuideCues;
using enum GuideAnalyticsType;

namespace {

// In seconds.
constexpr float kBeat = 0.2F;
constexpr float kPause = 0.5F;  ///< Long enough for the camera to arrive.
constexpr float kPayoutTime = 2;

// Where a line goes, in page heights above the middle.
constexpr float kAboveBoard = 0.25F;
// Negative heights lie below the middle: on a page 2000 units high this is 400 below. If the line
// would cover the finger, ShowLineClearOfFinger turns it into 400 above.
constexpr float kLow = -0.2F;
constexpr float kBelowBoard = -0.25F;
constexpr float kAboveTabs = -0.3F;

// The rooms of the first floor.
constexpr int kGuardRoom = 1;
constexpr int kSafeRoom = 2;
constexpr int kStairRoom = 3;

constexpr bool kNoBackdrop = false;

}  // namespace

// Each step is reported before it is shown, so the last number sent tells how far the player got.
// Steps the player has already dealt with end at once, and the script moves on without them.
Routine GuideManager::OnGuide_Level1_Round1() {
    WillAskForRoom(kGuardRoom);
    co_await Seconds(kPause);
    co_await Until([] { return IsRaidInView(); });
    AnalyticsReport(Floor1_Prepare, 1);
    co_await Say(dialogue_1_1);

    AnalyticsReport(Floor1_Prepare, 2);
    co_await Seconds(kBeat);
    // The player can start the battle during the beat, and Say waits for its line to be dismissed
    // whatever the phase, so the phase is checked here.
    if (IsPreparing()) co_await Say(dialogue_1_2);

    AnalyticsReport(Floor1_Prepare, 3);
    co_await Seconds(kBeat);
    // The 2 is the total on the board, not the number to add: with one card there, one more is
    // enough. The step also ends when no further card can be recruited.
    co_await AskForRecruits(dialogue_1_3, kLow, 2);

    AnalyticsReport(Floor1_Prepare, 4);
    co_await Seconds(kBeat);
    co_await AskForBattle(dialogue_1_4, kLow);

    AnalyticsReport(Floor1_Prepare, 5);
    // AskForRoom skips itself if the room is not on offer when it is called, so the camera has to
    // reach the choice first.
    co_await Seconds(kPause);
    co_await AskForRoom(dialogue_1_5, kLow, kGuardRoom);
    // Moves on while the guard room is still being fought over, well before the next choice opens.
    WillAskForRoom(kSafeRoom);

    AnalyticsReport(Floor1_Prepare, 6);
    co_await Until([] { return IsCleaned(kGuardRoom); });

    AnalyticsReport(Floor1_Battle, 1);
    co_await Seconds(kPause);
    // The line is about the choice of doors, so it is left out if the player has already chosen.
    if (IsOnOffer(kSafeRoom)) co_await Say(dialogue_1_6);

    AnalyticsReport(Floor1_Battle, 2);
    co_await Seconds(kPause);
    co_await AskForRoom(dialogue_1_7, kLow, kSafeRoom);
    WillAskForRoom(kStairRoom);

    AnalyticsReport(Floor1_Battle, 3);
    co_await Until([] { return IsCleaned(kSafeRoom); });
    co_await Seconds(kPayoutTime);

    AnalyticsReport(Floor1_Battle, 4);
    co_await Say(dialogue_1_8);

    AnalyticsReport(Floor1_Battle, 5);
    co_await Seconds(kPause);
    co_await AskForRoom(dialogue_1_9, kLow, kStairRoom);
    WillAskForRoom(std::nullopt);

    AnalyticsReport(Floor1_Battle, 6);
}

Routine GuideManager::OnGuide_Level1_Round2() {
    co_await Seconds(kPause);
    AnalyticsReport(Floor2_Prepare, 1);
    if (IsPreparing()) co_await Say(dialogue_2_1);

    AnalyticsReport(Floor2_Prepare, 2);
    co_await Seconds(kBeat);
    co_await AskForRecruits(dialogue_2_2, kLow, 3);

    AnalyticsReport(Floor2_Prepare, 3);
    co_await Seconds(kBeat);
    // Must outlive the step, which keeps a reference to it and asks it again on each check. It is
    // also asked below whether the merge took place.
    const MergeLesson merge;
    co_await AskForDrag(dialogue_2_3, kAboveBoard, merge);

    AnalyticsReport(Floor2_Prepare, 4);
    // The drag step also ends when preparation is over or the lesson cannot be set up, so its end
    // alone does not prove a merge.
    if (IsPreparing() && merge.IsLearnt()) {
        HighlightCardInfo();
        co_await Seconds(kBeat);
        co_await Say(dialogue_2_4, kNoBackdrop);
    }

    AnalyticsReport(Floor2_Prepare, 5);
    // Runs even if nothing was highlighted, so the next drag starts without the old mask or card
    // panel.
    HideCardInfo();
    co_await Seconds(kBeat);
    const BondLesson bond;
    co_await AskForDrag(dialogue_2_5, kAboveBoard, bond);

    AnalyticsReport(Floor2_Prepare, 6);
    if (IsPreparing() && bond.IsLearnt()) {
        HighlightCardInfo();
        co_await Seconds(kBeat);
        co_await Say(dialogue_2_6, kNoBackdrop);
    }

    AnalyticsReport(Floor2_Prepare, 7);
    HideCardInfo();
    co_await Seconds(kBeat);
    // Three again, because a merge makes one card of two: a board of 3 drops to 2, and one more
    // recruit restores it.
    co_await AskForRecruits(dialogue_2_7, kBelowBoard, 3);

    AnalyticsReport(Floor2_Prepare, 8);
}

Routine GuideManager::OnGuide_Level1_Round3() {
    co_await Until([] { return IsInBattle(); });
    AnalyticsReport(Floor3_Battle, 1);
    co_await Say(dialogue_3_1);

    AnalyticsReport(Floor3_Battle, 2);
    // Reached only after the last line is dismissed. A script abandoned earlier does not mark the
    // tutorial as finished.
    GameData::FinishGuide(GuideType::Level1);
}

Routine GuideManager::OnGuide_Upgrade() {
    // A popup may open during the pause, so the tab bar must be free both before and after it;
    // otherwise the wait begins again.
    do {
        co_await Until([] { return IsTabBarFree(); });
        co_await Seconds(kPause);
    } while (!IsTabBarFree());

    // Passes the building index itself, because the shorter overload reads the player's building
    // from the raid.
    AnalyticsReport(GameData::BuildingIndex(), Upgrade, 1);
    while (!IsCollectionOpen()) co_await AskForCollection(dialogue_main_1, kAboveTabs);

    AnalyticsReport(GameData::BuildingIndex(), Upgrade, 2);
    GameData::FinishGuide(GuideType::Upgrade);
}
