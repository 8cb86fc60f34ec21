/*
 * Shows one reward of the trophy road as locked, ready to claim or claimed, and pays it out when
 * pressed. Init works the state out from the player's trophies and the list of claimed ids, and
 * keeps a pointer to the table row that GetReward reads later, so the row must outlive the cell's
 * use.
 */
#include "game/ui/trophy/UI_TrophyRewardCell.h"

#include "engine/core/NumberText.h"
#include "engine/ui/Text.h"
#include "game/data/GameData.h"
#include "game/data/tables/ListCell.h"
#include "game/data/tables/ProgressRows.h"
#include "game/home/MainManager.h"
#include "game/services/NewAudioController.h"
#include "game/ui/SpriteLoading.h"
#include "game/ui/trophy/ArenaArt.h"
#include "vantor/tools/ButtonTools.h"

namespace {

constexpr const char* kGoldIcon = "Assets/Arts/UI/Textures/Icon/Glod256.png";
constexpr const char* kPackIcon = "Assets/Arts/UI/Textures/Icon/icon_card_white.png";
/// A pack's count is shown as that of the fullest kind of pack.
constexpr int kShownKinds = 3;

// Relies on the pack types being consecutive in the enum: Reward_card_1 gives 1, and the type two
// places after it gives 3.
int KindsIn(RewardType pack) {
    return static_cast<int>(pack) - static_cast<int>(RewardType::Reward_card_1) + 1;
}

}  // namespace

void UI_TrophyRewardCell::Init(const TrophyReward_Entity& reward, int arenaId) {
    trophyReward = &reward;
    const bool isGold = reward.reward_type == RewardType::Gold;
    const bool isReached = GameData::Trophy() >= reward.score;
    const bool isClaimed = std::ranges::count(GameData::TrophyRewardClaimed(), reward.id) > 0;

    ReplaceSprite(img_reward, isGold ? kGoldIcon : kPackIcon);
    // A claimed reward stays lit even when the trophies are below its score again.
    ReplaceSprite(img_bg, ArenaArt::BannerAddress(arenaId, isReached || isClaimed));
    // Gold is shown as the table writes it, while a pack value of 2 is shown as 3 * 2 = 6.
    txt_rewardCount->SetText(isGold ? reward.reward_value : ToText(kShownKinds * ListCell::Int(reward.reward_value)));
    obj_claimed->SetActive(isClaimed);
    btn_get->SetActive(isReached && !isClaimed);
    // Init can run again on the same cell, and without this each run would add another handler, so
    // that one press would claim several times.
    Vantor::Tools::RemoveAllButtonEvent(btn_get);
    Vantor::Tools::AddButtonEvent(btn_get, {this, &UI_TrophyRewardCell::GetReward});
}

void UI_TrophyRewardCell::GetReward() {
    NewAudioController::PlayUI("ui_reward_popup");
    btn_get->SetActive(false);
    obj_claimed->SetActive(true);
    Log::Info("GetReward: {0} , count:{1}", ToText(trophyReward->reward_type), trophyReward->reward_value);
    // The recorded id is what makes a later Init show the reward as claimed and keep its button
    // hidden.
    GameData::AddTrophyRewardClaimed(trophyReward->id);

    const int amount = ListCell::Int(trophyReward->reward_value);
    if (trophyReward->reward_type == RewardType::Gold) {
        MainManager::Instance().ClaimProgressReward(amount);
    } else {
        MainManager::Instance().ClaimCard(KindsIn(trophyReward->reward_type), amount);
    }
}
