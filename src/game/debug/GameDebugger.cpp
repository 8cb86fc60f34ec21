/*
 * Draws the test panel and acts on its clicks within the same `OnGui` pass. Each pass measures the
 * screen, lets `PanelPlaces` collect the game's controls, then offers the buttons one by one; a
 * button claims its place as it is offered, so the order of the calls decides who gets a contested
 * row. `OnStart` settles whether the panel runs at all and which set of buttons it shows.
 */
#include "game/debug/GameDebugger.h"

#include "engine/core/NumberText.h"
#include "engine/core/Screen.h"
#include "engine/scene/Scenes.h"
#include "game/data/GameData.h"
#include "game/flow/BuildingManager.h"
#include "game/flow/GameConfig.h"
#include "game/flow/GameManager.h"
#include "game/flow/SceneNames.h"
#include "game/home/MainManager.h"
#include "game/ui/hud/View_GamePage.h"
#include "game/ui/shell/View_MainPage.h"
#include "vantor/pages/UIManager.h"

namespace {

// As fractions of the screen.
constexpr float kRightColumn = 0.7F;
constexpr float kRowPitch = 0.04F;
constexpr Vec2 kButtonSize{0.3F, 0.03F};

// The panel's text is this many pixels high on a screen of this many.
constexpr float kReferenceHeight = 1334;
// The size scales with the height and is rounded down: a screen 2001 pixels high gives 30.
constexpr float kReferenceFontSize = 20;

constexpr int kFastSpeed = 3;  ///< Time scale of the fast-forward switch.

}  // namespace

void GameDebugger::IsMain() {
    m_isMain = SceneNames::IsHomeActive();
}

void GameDebugger::OnStart() {
    // Any build other than a test build switches the component off.
    SetEnabled(GameConfig::Instance().BuildType == EBuildType::Test);
    IsMain();
}

void GameDebugger::OnGui(ImmediateGui& gui) {
    FitToScreen();  // The window may have been resized.
    // Needs the row pitch that `FitToScreen` has just set, and must come before the first `Offer`.
    places_.Begin(y);
    // Offered first and also while the panel is collapsed, so that it can be opened again.
    if (Offer(gui, Side::Right, 3, OpenGM ? "关闭GM界面" : "打开GM界面")) OpenGM = !OpenGM;
    if (!OpenGM) return;

    if (Offer(gui, Side::Right, 4, "切换语言")) {
        debugLanguage = debugLanguage == DebugLanguage::Chinese ? DebugLanguage::English : DebugLanguage::Chinese;
    }
    // Both sets start at row 6, which is fine because only one of them is offered in a pass.
    if (m_isMain) {
        OfferHomeButtons(gui);
    } else {
        OfferRaidButtons(gui);
    }
    OfferLeftColumn(gui);
}

void GameDebugger::FitToScreen() {
    const Vec2 screen = Screen::Size();
    x = kRightColumn * screen.x;
    y = kRowPitch * screen.y;
    width = kButtonSize.x * screen.x;
    height = kButtonSize.y * screen.y;
    style.fontSize = std::floor(screen.y / kReferenceHeight * kReferenceFontSize);
}

bool GameDebugger::Offer(ImmediateGui& gui, Side side, int row, std::string_view label) {
    // On a screen 1000 pixels high the pitch is 40 and a button 30, so row 3 starts at 120 and
    // leaves a gap of 10 before row 4.
    const float top = y * static_cast<float>(row);
    const auto rect =
        places_.Place(side == Side::Right ? GuiRect{x, top, width, height} : GuiRect{0, top, width / 2, height});
    // Without a free place the button is neither drawn nor clickable in this pass.
    return rect && gui.Button(*rect, label, style);
}

void GameDebugger::OfferHomeButtons(ImmediateGui& gui) {
    if (Offer(gui, Side::Right, 6, "加1k金币")) GameData::GoldIncrease(1000);
    if (Offer(gui, Side::Right, 7, "加1k砖块")) GameData::BrickIncrease(1000);
    if (Offer(gui, Side::Right, 8, "开卡包 10")) MainManager::Instance().DevOpenCardsPack(10);
    if (Offer(gui, Side::Right, 9, "获得奖杯 50")) {
        GameData::AddTrophy(50);
        // Comes after the trophies are added, so that the page is refreshed with the new total.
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
        // Switches between 1 and 3; the label shows the speed in force, not the one that a click
        // brings.
        gameSpeed = gameSpeed == 1 ? kFastSpeed : 1;
        Time::SetScale(static_cast<float>(gameSpeed));
    }
    // Like any load, this one drops a load that is being held.
    if (Offer(gui, Side::Left, 6, "重启游戏")) Scenes::Load(Scenes::ActiveName());
}
