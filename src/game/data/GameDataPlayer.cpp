/*
 * Builds the player's state at startup and serves the login, profile, settings, play time and
 * guide parts of it. Init has to run its steps in order: it clears the state, loads the save, and
 * then lets the login count, the new player's name and the brick refund work on the loaded values.
 * Guided traps are the exception: they are not held in PlayerState but read from the store at each
 * call.
 */
#include "engine/core/NumberText.h"
#include "engine/core/Random.h"
#include "engine/core/WallClock.h"
#include "game/data/GameData.h"
#include "game/data/save/PlayerState.h"
#include "game/data/save/SoundSave.h"
#include "game/data/tables/TableSet.h"

namespace {

constexpr int kLeastNameNumber = 1000;
constexpr int kNameNumberLimit = 9999;

void CountLogin(PlayerState& player, const SaveStore& store) {
    const std::chrono::sys_seconds now{std::chrono::seconds(WallClock::Now())};
    // On the first run the login time is set before it is subtracted below, which gives 0 days.
    if (!store.KeyExists(player.loginTime.key)) player.loginTime.Set(now);
    // Counts full spans of 24 hours, not calendar dates: 23 hours after the first login is still
    // 0, 25 hours is 1. It is worked out anew at each Init.
    player.loginDays = static_cast<int>((now - player.loginTime.value) / std::chrono::days(1));
    player.loginIndex.Set(CappedSum(player.loginIndex.value, 1));
}

void NameNewPlayer(PlayerState& player, const SaveStore& store) {
    // A missing key, not an empty name, marks a new player.
    if (!store.KeyExists(player.playerName.key)) {
        player.playerName.Set("Player" + std::to_string(Random::Range(kLeastNameNumber, kNameNumberLimit)));
    }
    if (!store.KeyExists(player.playerAvatar.key)) player.playerAvatar.Save();
}

/// The next building may have become cheaper than what is already paid into it. It is finished by a payment, so all but
/// its last brick stay, and the rest is given back.
void RefundOverpaidBricks(PlayerState& player) {
    const Building_Entity* next = Service<TableSet>().building.Get(player.buildingIndex.value + 1);
    // No next row means that the last building is reached, and there is nothing to refund.
    if (!next || player.buildingCache.value < next->cost) return;
    const int kept = next->cost - 1;
    // With a cost of 100 and 130 paid in, 99 stay and 31 go back. This must come before the cache
    // is overwritten, since the refund is worked out from it.
    player.brick.Set(CappedSum(player.brick.value, player.buildingCache.value - kept));
    player.buildingCache.Set(kept);
}

std::vector<int> GuidedTraps() {
    return Service<SaveStore>().Load<std::vector<int>>(ConstStrings::GuidedTrap, {});
}

}  // namespace

void GameData::Init() {
    const SaveStore& store = Service<SaveStore>();
    // Resetting the whole state first keeps values of an earlier session from surviving where the
    // save has no key.
    PlayerState& player = CurrentPlayer() = {};
    player.Load(store);
    CountLogin(player, store);
    NameNewPlayer(player, store);
    RefundOverpaidBricks(player);
}

int GameData::LoginDays() {
    return CurrentPlayer().loginDays;
}
int GameData::LoginIndex() {
    return CurrentPlayer().loginIndex.value;
}

const std::string& GameData::PlayerName() {
    return CurrentPlayer().playerName.value;
}
void GameData::SetPlayerName(std::string name) {
    CurrentPlayer().playerName.Set(std::move(name));
}
int GameData::PlayerAvatarId() {
    return CurrentPlayer().playerAvatar.value;
}
void GameData::SetPlayerAvatar(int id) {
    if (SoundSave::Allows(SoundSave::IsAvatar(id), "SetPlayerAvatar", Formatted("there is no avatar {}", id))) {
        CurrentPlayer().playerAvatar.Set(id);
    }
}

bool GameData::IsMusicOn() {
    return CurrentPlayer().isMusicOn.value;
}
void GameData::SetIsMusicOn(bool isOn) {
    CurrentPlayer().isMusicOn.Set(isOn);
}
bool GameData::IsSfxOn() {
    return CurrentPlayer().isSfxOn.value;
}
void GameData::SetIsSfxOn(bool isOn) {
    CurrentPlayer().isSfxOn.Set(isOn);
}
bool GameData::IsVibrationOn() {
    return CurrentPlayer().isVibrationOn.value;
}
void GameData::SetIsVibrationOn(bool isOn) {
    CurrentPlayer().isVibrationOn.Set(isOn);
}

int GameData::PlayTime() {
    return CurrentPlayer().playTime.value;
}
void GameData::SavePlayTime(int minutes) {
    // A negative time is refused, while one that is too large is cut to kMaxSavedCount.
    if (SoundSave::Allows(minutes >= 0, "SavePlayTime", Formatted("{} minutes", minutes))) {
        CurrentPlayer().playTime.Set(std::min(minutes, kMaxSavedCount));
    }
}

// Loads this single field from the store, so it doesn't depend on Init having run.
int GameData::InitPlayTime() {
    CurrentPlayer().playTime.Load(Service<SaveStore>());
    return PlayTime();
}

// Guides are stored by their text: if ToText gave a guide another text, players who finished it
// would count as not having done so.
bool GameData::IsGuideFinished(GuideType guide) {
    return std::ranges::count(CurrentPlayer().guideData.value, ToText(guide)) > 0;
}

void GameData::FinishGuide(GuideType guide) {
    if (!IsGuideFinished(guide)) CurrentPlayer().guideData.Append(ToText(guide));
}

bool GameData::IsTrapGuided(int id) {
    return std::ranges::count(GuidedTraps(), id) > 0;
}

void GameData::SetTrapGuided(int id) {
    // The field exists just for this statement: it takes the key and the list as stored now, and
    // appends to it. The next IsTrapGuided reads the result back from the store.
    if (!IsTrapGuided(id)) Saved<std::vector<int>>{ConstStrings::GuidedTrap, GuidedTraps()}.Append(id);
}
