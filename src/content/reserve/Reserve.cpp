/*
 * Enters the reserve's pages, widgets and panels in the asset catalogue. Two tables pair a name
 * with a builder, and TemplateOf wraps each pair as a template that keeps the builder for later.
 * The tables are separate because their names become catalogue keys in different ways.
 */
#include "content/reserve/Reserve.h"

#include "content/reserve/Backgrounds.h"
#include "content/reserve/CardLevelRow.h"
#include "content/reserve/ComicPage.h"
#include "content/reserve/DeployCard.h"
#include "content/reserve/EnhancePage.h"
#include "content/reserve/HeartsPage.h"
#include "content/reserve/MatchControls.h"
#include "content/reserve/MenuPanels.h"
#include "content/reserve/SellPage.h"
#include "content/reserve/SingleRewardPage.h"
#include "content/reserve/SkillHand.h"
#include "content/widgets/Basics.h"
#include "engine/assets/AssetCatalogue.h"
#include "vantor/pages/UIPaths.h"

namespace {

struct Entry {
    const char* name;
    void (*build)(SceneObject& root);
};

// The name is what GetUIPagePath turns into the key, so changing it here breaks each lookup that
// goes by the old name.
constexpr Entry kPagesAndWidgets[] = {
    {"View_ComicPage", BuildComicPage},
    {"View_EnhancePage", BuildEnhancePage},
    {"View_HeartBrokenPage", BuildHeartsPage},
    {"View_MainBgPage", BuildBackgroundPage},
    {"View_RewardPage2", BuildSingleRewardPage},
    {"View_SellPage", BuildSellPage},
    {"UI_GameChooseRoom", BuildRoomChoice},
    {"UI_SkillCardManager", BuildSkillHand},
    {"UI_SoldierButton", BuildDeployButton},
    {"UI_CardCatalogInfoCell", BuildCardLevelRow},
    {"UI_Building", BuildDeployCard},
};

constexpr Entry kPanels[] = {{"View_MetaPanel", BuildMetaPanel}, {"View_LoadingPanel", BuildLoadingPanel}};

/// It fills its parent, unless its builder puts it elsewhere.
Template TemplateOf(Entry entry) {
    // The root is stretched and hidden before the builder runs, so a builder that calls Put
    // itself, such as BuildRoomChoice, has the last word on the place. The entry is captured by
    // value, so the template does not depend on the loop's variable.
    return {entry.name, [entry](SceneObject& root) { entry.build(Put(root, Fill()).SetActive(false)); }};
}

}  // namespace

void RegisterReserve(AssetCatalogue& catalogue) {
    for (const Entry& entry : kPagesAndWidgets) {
        catalogue.AddTemplate(Vantor::UIPaths::GetUIPagePath(entry.name), {}, TemplateOf(entry));
    }
    for (const Entry& entry : kPanels) catalogue.AddTemplate(entry.name, {}, TemplateOf(entry));
    RegisterDeployPreviews(catalogue);
}
