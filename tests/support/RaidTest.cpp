/*
 * Plays raids in a building whose size, contents and enemies the test decides. `StartRaid`
 * rewrites the tables before the first frame, `Deploy` fills the board and starts the battle, and
 * `Choose`, `Enter` and `Clear` each take a room one stage further. Rooms are chosen by real drags
 * and taps on the screen, so the camera has to be at rest before an icon's position can be relied
 * on. Steps that cannot succeed throw with the object's path.
 */
#include "support/RaidTest.h"

#include "content/units/Figures.h"
#include "engine/core/Screen.h"
#include "engine/ui/Image.h"
#include "game/battle/entities/RoleEntity.h"
#include "game/battle/weapons/BulletConfig.h"
#include "game/board/NodeManager.h"
#include "game/camera/CameraController_New.h"
#include "game/data/GameData.h"
#include "game/data/tables/TableSet.h"
#include "game/floor/DoorEntity_Trigger.h"
#include "game/floor/FloorEntity_New.h"
#include "game/floor/RoomEntity.h"
#include "game/flow/BuildingManager.h"
#include "game/ui/hud/UI_StartButton.h"
#include "game/ui/hud/View_GamePage.h"

namespace {

constexpr int kOwnPool = 99;
constexpr float kCameraSettleTime = 0.6F;
constexpr int kMostPans = 12;

std::string Repeated(int value, int times) {
    // For example, 30 for 2 floors gives "30|30", one entry a floor.
    return fmt::to_string(fmt::join(std::vector(times, value), "|"));
}

}  // namespace

void RaidTest::StartRaid(Site site) {
    // A folder per run, "1", "2" and so on, keeps a second raid in the same test from reading the
    // save of the first.
    options.saveDir = saveFolder.Path() / std::to_string(++runs_);
    StartMatch([site] {
        TableSet& tables = Service<TableSet>();
        for (Floor_Entity& row : tables.floor.Data) {
            // Only the chosen plan joins this group, and each building's floors name the same
            // group below.
            if (row.id == site.plan) row.group_id = kOwnPool;
            row.mark_num = site.mysteries;
        }
        for (Building_Entity& row : tables.building.Data) {
            row.floor_num = site.floors;
            row.floor = Repeated(kOwnPool, site.floors);
            row.enemy = Repeated(site.enemies, site.floors);
            row.brick = Repeated(site.bricks, site.floors);
            row.gold = Repeated(kGoldPerFloor, site.floors);
        }
        for (AIDifficulty_Entity& row : tables.aiDifficulty.Data) {
            row.atk_rate = site.enemyAttack;
            row.hp_rate = site.enemyHealth;
        }
        for (int id = 1; id <= SoldierCount(); ++id) GameData::UnlockCard(id);
    });
}

void RaidTest::Deploy(const std::vector<int>& cardIds, int level) {
    for (int slot = 0; slot < std::ssize(cardIds); ++slot) {
        if (cardIds[slot] != 0) Place(slot, Board().barrackTemplate, cardIds[slot], level);
    }
    // The cards were put down without the recruit button, so the start button is refreshed by hand
    // before the tap.
    Hud().StartButton->RefreshClickable(true);
    player.Wait(1);
    TapStart();
    AwaitChoice();
}

void RaidTest::Choose(RoomEntity& room) {
    const DoorEntity_Trigger& door = OfferedDoor(room);
    const Vec2 middle = Screen::Size() / 2.0F;
    // The icon is measured again after every pan, because the camera has moved by then.
    for (int pans = 0; !IsInPlainView(IconOnScreen(door)); ++pans) {
        if (pans == kMostPans) throw std::runtime_error("no pan brings this icon into view: " + door.Object().Path());
        // Half the distance goes to each side of the middle, so the drag covers all of it. On a
        // screen 1000 wide, an icon 300 to the right gives a drag from 650 to 350. One 900 away is
        // clamped to 500, giving 750 to 250, and needs another pan.
        const Vec2 reach = glm::clamp(IconOnScreen(door) - middle, -middle, middle) / 2.0F;
        player.Drag(Target::At(middle + reach), Target::At(middle - reach));
    }
    player.Tap(Target::At(IconOnScreen(door)));
    // A chosen door stops being clickable, so one that still is shows that the tap had no effect.
    if (door.isClickable()) throw std::runtime_error("a tap on this icon chose nothing: " + door.Object().Path());
}

void RaidTest::Enter(RoomEntity& room) {
    Choose(room);
    AwaitState(room, RoomState::Activing);
}

void RaidTest::Clear(RoomEntity& room) {
    Enter(room);
    AwaitState(room, RoomState::Cleaned);
}

void RaidTest::AwaitState(const RoomEntity& room, RoomState state) {
    player.Until([&] { return room.State == state; }, room.Object().Path() + " to be entered, or cleared");
}

void RaidTest::AwaitChoice() {
    player.Until([] { return CameraController_New::Instance().IsRoomCamera(); }, "a choice of rooms");
    // The room camera is reported before it has come to rest, and icons would still shift under a
    // tap.
    player.Wait(kCameraSettleTime);
}

void RaidTest::Kill(const RoleEntity& role) {
    role.Health()->TakeDamage({.damage = 1e9F});
}

FloorEntity_New& RaidTest::Floor() {
    return *BuildingManager::Instance().currentFloor;
}

RoomEntity& RaidTest::Room(int index) {
    return *Floor().rooms.at(index);
}

RoomEntity& RaidTest::Retype(int index, RoomType type) {
    RoomEntity& room = Room(index);
    // The type is set first, so that the repeated `Init` sees the new one.
    room.Type = type;
    room.Init();
    return room;
}

DoorEntity_Trigger& RaidTest::OfferedDoor(const RoomEntity& room) {
    for (const auto door : room.doors) {
        // Both conditions matter: the icon must accept a tap now, and it must lead into this room
        // rather than out of it.
        if (door->isClickable() && door->TargetRoom().Get() == &room) return *door;
    }
    throw std::runtime_error("no icon leads to " + room.Object().Path());
}

Vec2 RaidTest::IconOnScreen(const DoorEntity_Trigger& door) {
    return door.m_imgIconNext->GetRect().ScreenRect().Center();
}

bool RaidTest::IsInPlainView(Vec2 pixel) {
    // The bounds are fractions of the screen: at 1000 by 2000 pixels they accept x from 50 to 950
    // and y from 200 to 1640.
    return Rect{{0.05F, 0.1F}, {0.95F, 0.82F}}.Contains(pixel / Screen::Size());
}
