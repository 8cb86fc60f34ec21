#include "playtest/bot/FigureCheck.h"

#include <cctype>

#include "engine/core/NumberText.h"
#include "engine/ui/Text.h"
#include "game/board/LoopNodeEntity.h"
#include "game/board/NodeEntity.h"
#include "game/board/NodeManager.h"
#include "game/data/ExcelConfig.h"
#include "game/data/GameData.h"
#include "game/flow/GameManager.h"
#include "game/ui/collection/UI_CardCatalogCell.h"
#include "game/ui/collection/UI_CardCatalogPopup.h"
#include "game/ui/collection/View_CollectionPage.h"
#include "game/ui/hud/View_GamePage.h"
#include "game/ui/overhead/UiNodeBuilding.h"
#include "game/ui/shell/View_TopPage.h"
#include "playtest/Driver.h"
#include "playtest/PlaytestFailure.h"
#include "playtest/Sight.h"
#include "playtest/bot/ShownPage.h"

namespace {

/// Real seconds by which a figure may lag what it counts: bricks fly to their counter before it counts them.
constexpr float kCatchUpSeconds = 3;
/// Real seconds between two looks, quicker than a person reads, and cheap beside the frames between them.
constexpr float kLookInterval = 0.1F;

using Figures = std::vector<FigureCheck::Figure>;

/// The text, while it is drawn on the screen. One under a popup counts too: it shows once the popup goes.
std::optional<std::string> Reading(const Ref<Text>& shown) {
    if (!shown || !shown->Object().IsActiveInHierarchy() || !Sight::PlaceOf(shown->Object())) return std::nullopt;
    return shown->PlainText();
}

/// The first whole number in a text such as "Lv.3", "5/10" or "-1/2": a card granted with no copies holds -1.
std::optional<int> FirstNumber(std::string_view text) {
    const auto isDigit = [](char letter) { return std::isdigit(static_cast<unsigned char>(letter)) != 0; };
    const auto digits = std::ranges::find_if(text, isDigit);
    const auto start = digits != text.begin() && digits[-1] == '-' ? digits - 1 : digits;
    return ParseInt(std::string_view(start, std::find_if_not(digits, text.end(), isDigit)));
}

void AddHome(Figures& figures) {
    const auto top = ShownPage<View_TopPage>();
    if (!top) return;
    figures.push_back({"gold counter", top->m_txtGold, GameData::Gold()});
    figures.push_back({"brick counter", top->m_txtBrick, GameData::Brick()});
}

void AddRaid(Figures& figures) {
    const auto hud = ShownPage<View_GamePage>();
    if (!hud || !GameManager::IsInitialized() || !NodeManager::IsInitialized()) return;
    // The counter leaves out the fraction that some rewards bring.
    figures.push_back({"coin counter", hud->coinText, static_cast<int>(hud->Coin())});
    figures.push_back({"raid's brick counter", hud->m_txtBrick, GameManager::Instance().LevelBrick()});
    for (const auto slot : NodeManager::Instance().LoopNodes) {
        const Ref<NodeEntity> card = slot ? slot->BuildingEntity : nullptr;
        const auto badge = card ? card->GetUiNodeBuilding() : nullptr;
        if (badge) figures.push_back({"level of a board card", badge->m_txtLevel, card->Level()});
    }
}

void AddCard(Figures& figures, const UI_CardCatalogCell& cell) {
    const auto owned = GameData::HeroCardData().find(cell.UnitsID());
    if (owned == GameData::HeroCardData().end()) return;
    const int level = GameData::AttributeData().at(cell.UnitsID()).lv;
    figures.push_back({"level of a card", cell.m_txtLevel, level});
    // A card at the top level shows "MAX" instead.
    if (level < ExcelConfig::Instance().Card.Count()) {
        figures.push_back({"copies of a card", cell.m_txtSlider, owned->second.cardNum});
    }
}

void AddCollection(Figures& figures) {
    if (const auto page = ShownPage<View_CollectionPage>()) {
        for (const auto& cells : {page->BattleCardCells(), page->CollectionCardCells()}) {
            for (const auto cell : cells) {
                if (IsShown(cell)) AddCard(figures, *cell);
            }
        }
    }
    const auto popup = ShownPage<UI_CardCatalogPopup>();
    if (popup && IsShown(popup->m_cardCell)) AddCard(figures, *popup->m_cardCell);
}

}  // namespace

FigureCheck::FigureCheck(Driver& driver) {
    driver.onFrame.Add(this, &FigureCheck::Look);
}

std::vector<FigureCheck::Figure> FigureCheck::Gather() {
    Figures figures;
    AddHome(figures);
    AddRaid(figures);
    AddCollection(figures);
    return figures;
}

void FigureCheck::Look() {
    const float now = Time::RealNow();
    if (now < nextLook_) return;
    nextLook_ = now + kLookInterval;
    Forget(now);
    for (const Figure& figure : Gather()) {
        Recent& recent = recent_[figure.shown.Get()];
        recent.shown = figure.shown;
        recent.held[figure.held] = now;

        const auto reading = Reading(figure.shown);
        const auto number = reading ? FirstNumber(*reading) : std::nullopt;
        if (!reading || (number && recent.held.contains(*number))) continue;
        throw PlaytestFailure(Formatted("the screen shows \"{}\" for the {} on {}, but the game holds {}", *reading,
                                        figure.what, figure.shown->Object().Path(), figure.held));
    }
}

// Every scene builds its counters anew, so over a campaign the texts that were ever looked at would pile up; and a text
// made where a destroyed one lay must not inherit what the game held for that one.
void FigureCheck::Forget(float now) {
    for (auto entry = recent_.begin(); entry != recent_.end();) {
        auto& [shown, held] = entry->second;
        std::erase_if(held, [now](const auto& value) { return now - value.second > kCatchUpSeconds; });
        entry = !shown || held.empty() ? recent_.erase(entry) : std::next(entry);
    }
}
