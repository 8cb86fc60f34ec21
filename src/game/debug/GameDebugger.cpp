#include "game/debug/GameDebugger.h"

#include "engine/core/NumberText.h"
#include "engine/core/Screen.h"
#include "engine/scene/Scenes.h"
#include "game/data/GameData.h"
#include "game/flow/BuildingManager.h"
#include "game/flow/GameConfig.h"
#include "game/flow/GameManager.h"
#include "game/home/MainManager.h"
#include "game/ui/hud/View_GamePage.h"
#include "game/ui/shell/View_MainPage.h"
#include "vantor/pages/UIManager.h"

namespace {

// As fractions of the screen, so that the panel follows a window that is resized.
constexpr float kRightColumn = 0.7F;
constexpr float kRowPitch = 0.04F;
constexpr Vec2 kButtonSize{0.3F, 0.03F};
constexpr float kFontSize = 20.0F / 1334;

constexpr int kFastSpeed = 3;

}  // namespace

void GameDebugger::IsMain() {
    m_isMain = Scenes::ActiveName().find("Main") != std::string::npos;
}

void GameDebugger::OnStart() {
    SetEnabled(GameConfig::Instance().BuildType == EBuildType::Test);
    IsMain();
}

void GameDebugger::OnGui(ImmediateGui& gui) {
    if (Offer(gui, Side::Right, 3, OpenGM ? "关闭GM界面" : "打开GM界面")) OpenGM = !OpenGM;
    if (!OpenGM) return;

    if (Offer(gui, Side::Right, 4, "切换语言")) {
        debugLanguage = debugLanguage == DebugLanguage::Chinese ? DebugLanguage::English : DebugLanguage::Chinese;
    }
    if (m_isMain) {
        OfferHomeButtons(gui);
    } else if (GameManager::IsInitialized()) {  // The boot scene is neither home nor a raid.
        OfferRaidButtons(gui);
    }
    OfferLeftColumn(gui);
}

bool GameDebugger::Offer(ImmediateGui& gui, Side side, int row, std::string_view label) {
    const Vec2 screen = Screen::Size();
    const Vec2 size = kButtonSize * screen;
    const float top = kRowPitch * screen.y * static_cast<float>(row);
    const GuiRect rect = side == Side::Right ? GuiRect{kRightColumn * screen.x, top, size.x, size.y}
                                             : GuiRect{0, top, size.x / 2, size.y};
    return gui.Button(rect, label, {.fontSize = std::floor(screen.y * kFontSize)});
}

void GameDebugger::OfferHomeButtons(ImmediateGui& gui) {
    if (Offer(gui, Side::Right, 6, "加1k金币")) GameData::GoldIncrease(1000);
    if (Offer(gui, Side::Right, 7, "加1k砖块")) GameData::BrickIncrease(1000);
    if (Offer(gui, Side::Right, 8, "开卡包 10")) MainManager::Instance().DevOpenCardsPack(10);
    if (Offer(gui, Side::Right, 9, "获得奖杯 50")) {
        GameData::AddTrophy(50);
        Vantor::UIManager::GetPage<View_MainPage>()->Refresh();
    }
}

void GameDebugger::OfferRaidButtons(ImmediateGui& gui) {
    if (Offer(gui, Side::Right, 6, "胜利")) GameManager::Instance().OnLevelWin();
    if (Offer(gui, Side::Right, 7, "失败")) GameManager::Instance().OnLevelFail();
    if (Offer(gui, Side::Right, 8, "平局")) GameManager::Instance().OnLevelDraw();
    if (Offer(gui, Side::Right, 9, "获得金钱 +100")) Vantor::UIManager::GetPage<View_GamePage>()->AddCoin(100);
    if (Offer(gui, Side::Right, 10, "进入下一层楼")) BuildingManager::Instance().EnterNextFloor();
}

void GameDebugger::OfferLeftColumn(ImmediateGui& gui) {
    if (Offer(gui, Side::Left, 4, Formatted("游戏速度 {0}", gameSpeed))) {
        gameSpeed = gameSpeed == 1 ? kFastSpeed : 1;
        Time::SetScale(static_cast<float>(gameSpeed));
    }
    // Like any load, this one drops a load that is being held.
    if (Offer(gui, Side::Left, 6, "重启游戏")) Scenes::Load(Scenes::ActiveName());
}
