#include "playtest/bot/RouteSense.h"

#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/scene/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/pointer/HitTester.h"
#include "game/battle/BattleTargetingManager.h"
#include "game/battle/entities/RoleEntity.h"
#include "game/board/NodeManager.h"
#include "game/floor/DoorEntity_Trigger.h"
#include "game/floor/FloorEntity_New.h"
#include "game/floor/RoomEntity.h"
#include "game/flow/BuildingManager.h"

namespace {

/// Below this share of its strength the squad takes no fight that it can avoid.
constexpr float kFitShare = 0.7F;
/// Of the screen, in one drag of the camera.
constexpr float kLongestPan = 0.3F;

/// What the health bars show, with the fallen counted as empty.
float SquadFitness() {
    float total = 0;
    for (const auto unit : BattleTargetingManager::Instance().Players()) {
        total += unit->Health()->CurrentHealth() / unit->Health()->MaxHealth();
    }
    return total / static_cast<float>(std::max<std::size_t>(NodeManager::Instance().PlacedCards().size(), 1));
}

/// By the room's icon alone: the leader's room shows the same question mark as any mystery.
int Appeal(const RoomEntity& room, bool isFit) {
    if (room.IsUnknown || room.Type == RoomType::President) return 2;
    switch (room.Type) {
        case RoomType::Cash: return 5;
        case RoomType::BattleAndCash: return isFit ? 4 : 1;
        case RoomType::Stair: return 3;
        default: return 0;
    }
}

std::vector<Ref<DoorEntity_Trigger>> DoorsOnOffer(const FloorEntity_New& floor) {
    std::vector<Ref<DoorEntity_Trigger>> doors;
    for (const auto room : floor.CanSelectRooms()) {
        for (const auto door : room->doors) {
            if (room->m_canSelect && door->isClickable() && door->TargetRoom() == room) doors.push_back(door);
        }
    }
    return doors;
}

/// Where to begin a drag: near the screen's middle, with neither end on a door's icon, over which the camera stands
/// still.
Vec2 BareGround(Vec2 drag) {
    const auto isBare = [](Vec2 place) { return Service<HitTester>().CanvasHits(place).empty(); };
    Vec2 place;
    for (const Vec2& share : {Vec2(0.5F, 0.5F), Vec2(0.35F, 0.35F), Vec2(0.65F, 0.35F), Vec2(0.65F, 0.6F)}) {
        place = Screen::Size() * share;
        if (isBare(place) && isBare(place + drag)) break;
    }
    return place;
}

void PanToward(Hand& hand, Vec3 position) {
    const Vec2 middle = Screen::Size() / 2.0F;
    const Vec2 limit = Screen::Size() * kLongestPan;
    const Vec2 place = Camera::Main()->WorldToScreenPoint(position);
    const Vec2 drag = glm::clamp(middle - place, -limit, limit);
    const Vec2 start = BareGround(drag);
    hand.DragBetween(start, start + drag);
}

}  // namespace

bool ChooseRoom(Hand& hand) {
    const auto floor = BuildingManager::Instance().currentFloor;
    const auto doors = floor ? DoorsOnOffer(*floor) : std::vector<Ref<DoorEntity_Trigger>>();
    if (doors.empty()) return false;

    const bool isFit = SquadFitness() >= kFitShare;
    const auto door = std::ranges::max(doors, {}, [&](auto offer) { return Appeal(*offer->TargetRoom(), isFit); });
    if (!hand.Tap(door->m_imgIconNext->Object().Parent())) PanToward(hand, door->Position());
    return true;
}
