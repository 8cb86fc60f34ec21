/*
 * Copies the current save into a new entry, which later saves do not update.
 */
#include "game/home/PlayerInfo.h"

#include "game/data/GameData.h"

PlayerInfo PlayerInfo::Saved() {
    return {GameData::PlayerName(), GameData::Trophy(), GameData::PlayerAvatarId()};
}
