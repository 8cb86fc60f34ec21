/*
 * Follows one match at a time and measures how long the game has stood still. Look begins a match
 * when it has none, then brings the room counts and the tally up to date, and gives the report
 * once when the match ends. Progress boils the game's state down to one number, and a change in it
 * restarts the idle clock, in or out of a match.
 */
#include "playtest/bot/MatchWatch.h"

#include <unistd.h>

#include <ctime>
#include <fstream>
#include <numeric>

#include "engine/core/NumberText.h"
#include "engine/scene/Scenes.h"
#include "game/board/NodeManager.h"
#include "game/board/UI_GameDownUI.h"
#include "game/data/ExcelConfig.h"
#include "game/data/GameData.h"
#include "game/floor/FloorEntity_New.h"
#include "game/floor/RoomEntity.h"
#include "game/flow/BuildingManager.h"
#include "game/flow/GameManager.h"
#include "game/ui/hud/View_GamePage.h"
#include "vantor/pages/UIManager.h"

namespace {

double CpuSeconds() {
    // Processor time of the whole process, not time on the clock: it adds up over threads and
    // stands still while they sleep.
    return static_cast<double>(std::clock()) / CLOCKS_PER_SEC;
}

double ResidentMegabytes() {
    double totalPages = 0;
    double residentPages = 0;
    // The first two fields are the total and resident sizes in pages. With pages of 4096 bytes,
    // 25,600 resident pages make 100 MB. If the file can't be opened, the result stays 0.
    std::ifstream("/proc/self/statm") >> totalPages >> residentPages;
    return residentPages * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024 * 1024);
}

template <class... Numbers>
std::size_t Mixed(Numbers... numbers) {
    // Order counts: 1 and 2 give 1,000,005, while 2 and 1 give 2,000,007. Overflow wraps
    // harmlessly, as the type is unsigned.
    std::size_t mix = 0;
    ((mix = mix * 1'000'003 + static_cast<std::size_t>(numbers)), ...);
    return mix;
}

}  // namespace

std::optional<MatchReport> MatchWatch::Look() {
    if (!match_ && GameManager::IsInitialized()) Begin(GameManager::Instance());
    if (match_) CountRooms();
    if (match_) tally_.Look();
    if (const std::size_t now = Progress(); std::exchange(progress_, now) != now)
        progressTime_ = Time::PreciseRealNow();

    // The exchange comes last, so the flag is set only once the match has ended. From the next
    // frame on it holds the report back.
    if (!match_ || !match_->IsGameEnd() || std::exchange(isReported_, true)) return std::nullopt;
    ++matchCount_;
    return Report();
}

float MatchWatch::IdleSeconds() const {
    return static_cast<float>(Time::PreciseRealNow() - progressTime_);
}

void MatchWatch::Begin(GameManager& match) {
    match_ = match;
    isReported_ = false;
    roomsByFloor_.clear();
    // The standing, the time and the processor time are starting points, from which Report later
    // takes differences or quotes.
    standing_ = Standing::Now();
    tally_ = {};
    startTime_ = Time::PreciseNow();
    startCpu_ = CpuSeconds();
}

void MatchWatch::CountRooms() {
    const BuildingManager& building = BuildingManager::Instance();
    if (!building.currentFloor) return;
    const auto cleared = std::ranges::count_if(building.currentFloor->rooms, [](auto room) {
        return room->State == RoomState::Cleaned && room->Type != RoomType::Prepare;
    });
    // The last entry is the current floor's and is written anew each frame, so no room counts
    // twice, while earlier floors keep their final count. Three rooms on the first floor and two
    // on the second give {3, 2}, which Report sums to 5.
    roomsByFloor_.resize(building.currentFloorIndex + 1);
    roomsByFloor_.back() = static_cast<int>(cleared);
}

MatchReport MatchWatch::Report() const {
    const BuildingManager& building = BuildingManager::Instance();
    // Needs an end state, so Look calls this only after IsGameEnd. The floor index counts from 0:
    // at index 2, a win reports 3 floors cleared and any other result 2.
    const GameManager::GameEndState result = match_->EndState().value();
    return {.match = matchCount_,
            .result = ToText(result),
            .building = building.enemyBuildingEntity.value().id,
            .floors = building.currentFloorIndex + (result == GameManager::GameEndState::win ? 1 : 0),
            .rooms = std::reduce(roomsByFloor_.begin(), roomsByFloor_.end()),
            .gameSeconds = Time::PreciseNow() - startTime_,
            .cpuSeconds = CpuSeconds() - startCpu_,
            .rssMegabytes = ResidentMegabytes(),
            .standing = standing_,
            .tally = tally_};
}

/// Made only of what cannot go round in circles, so that fidgeting is no progress.
std::size_t MatchWatch::Progress() const {
    const std::size_t saved = Mixed(Scenes::ActiveName().size(), GameData::PlayLevel(), GameData::Gold(),
                                    GameData::Brick(), GameData::TrophyRewardClaimed().size());
    // What follows is read from the raid's own page and managers, so it is left out until there is
    // a match.
    if (!match_) return saved;
    return Mixed(saved, match_->CurrentRound(), match_->CurrentPhase(),
                 roomsByFloor_.empty() ? 0 : roomsByFloor_.back(),
                 Vantor::UIManager::GetPage<View_GamePage>()->downUI->RerollCount(),
                 NodeManager::Instance().soldierInfos.size());
}
