/*
 * Starts the game on a save made for the measurement and hands it to `play`. A veteran's game runs
 * twice on one temporary folder: the first run records the progress, and the second starts from it
 * and lets the home scene settle before `play` begins. `StartRaid` goes on from there to the
 * board.
 */
#include "bench/Saves.h"

#include "bench/TapWhenReady.h"
#include "engine/store/TemporaryFolder.h"
#include "game/data/ExcelConfig.h"
#include "game/data/GameData.h"
#include "game/flow/GameManager.h"
#include "game/ui/results/View_MatchPage.h"
#include "game/ui/shell/View_MainPage.h"
#include "playtest/Playtest.h"
#include "playtest/bot/ShownPage.h"

namespace {

constexpr int kPrisoners = 8;
/// For the home scene to fade in and its helicopter to land.
constexpr float kArrivalSeconds = 6;

// Goes through the level table, adding at each row the number that the upgrade costs and then
// upgrading, so the adding has to come first.
void TrainCard(int id) {
    for (const Card_Entity& level : ExcelConfig::Instance().Card) {
        GameData::AddNewCard(id, level.card_cost);
        GameData::UpgradeCard(id, level.card_cost);
    }
}

void WriteVeteranSave(Driver& driver) {
    const auto& tables = ExcelConfig::Instance();
    GameData::FinishGuide(GuideType::Level1);
    GameData::FinishGuide(GuideType::Upgrade);
    GameData::PlayLevelIncrease();
    for (const Building_Entity& row : tables.building) GameData::SetBuildingIndex(row.id);
    GameData::AddTrophy(tables.building.Data.back().score_min);
    for (const auto& card : CardCatalogue(GameData::HeroCardData())) TrainCard(card.first);
    for (int i = 1; i <= kPrisoners; ++i) GameData::AddArrestData("Leader", i);
    driver.Step();
}

}  // namespace

void PlayAsNewcomer(GameOptions options, const Play& play) {
    options.saveDir.clear();
    Playtest(options, Driver::kUsualFrameRate, play);
}

void PlayAsVeteran(GameOptions options, const Play& play) {
    // Declared before both runs, so that the folder outlasts them and is shared by them.
    const TemporaryFolder folder;
    options.saveDir = folder.Path();
    Playtest(options, Driver::kUsualFrameRate, WriteVeteranSave);
    Playtest(options, Driver::kUsualFrameRate, [&](Driver& driver) {
        driver.Until([] { return static_cast<bool>(ShownPage<View_MainPage>()); }, "the home page");
        driver.Wait(kArrivalSeconds);
        play(driver);
    });
}

void StartRaid(Driver& driver) {
    TapWhenReady(driver, ShownPage<View_MainPage>()->BtnStart());
    // `IsInitialized` is asked first, so that `Instance` is not reached before there is a manager.
    driver.Until([] { return GameManager::IsInitialized() && GameManager::Instance().CurrentRound() > 0; }, "the raid");
    // The round can already count while the match page still covers the board, hence a second
    // wait.
    driver.Until([] { return !ShownPage<View_MatchPage>(); }, "the board");
}
