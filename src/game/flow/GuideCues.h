#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

class RoomEntity;

/// What the tutorials watch and point at. Rooms go by their index on the current floor, and places are on the canvas.
namespace GuideCues {

// In a raid.

/// Whether the page that introduces the two sides has gone.
bool IsRaidInView();
bool IsPreparing();
bool IsInBattle();
int CardsOnBoard();
bool HoldsCard(int slot);
/// Whether a tap on the recruit button would bring a card.
bool CanRecruit();
/// Of the current floor.
Ref<RoomEntity> RoomOf(int room);
/// Whether the player is choosing a room, and may choose this one.
bool IsOnOffer(int room);
bool IsCleaned(int room);

Vec3 RecruitButtonPlace();
Vec3 BattleButtonPlace();
/// Its middle, where a tap chooses it.
Vec3 RoomPlace(int room);
Vec3 SlotPlace(int slot);

// At home.

/// Whether no reward is being shown, and a tap on the collection's tab would reach it.
bool IsTabBarFree();
bool IsCollectionOpen();
Vec3 CollectionTabPlace();

}  // namespace GuideCues
