#include "support/HomeTest.h"

#include "game/data/GameData.h"
#include "game/flow/SceneNames.h"
#include "game/home/MainManager.h"

void HomeTest::StartHome(const std::function<void()>& prepareSave) {
    Assemble(SceneNames::kHome);
    GameData::Init();
    GameData::FinishGuide(GuideType::Level1);
    GameData::FinishGuide(GuideType::Upgrade);
    MainManager::Instance().InitMainData();
    prepareSave();
    player.Wait(0.5F);
}
