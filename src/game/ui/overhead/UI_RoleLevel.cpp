/*
 * Colours and fills a unit's level badge, then activates it, so that it never appears with an
 * earlier unit's colour or number.
 */
#include "game/ui/overhead/UI_RoleLevel.h"

#include "engine/core/HtmlColor.h"
#include "engine/core/NumberText.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace {

constexpr Color kEnemyColor = HtmlColor("#EF2C1F");
constexpr Color kSquadColor = HtmlColor("#00B8FF");

}  // namespace

void UI_RoleLevel::Show(int level, bool isEnemy) {
    m_imgLevel->color = isEnemy ? kEnemyColor : kSquadColor;
    m_txtLevel->SetText(ToText(level));
    Object().SetActive(true);
}
