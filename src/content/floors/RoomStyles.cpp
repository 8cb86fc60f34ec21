/*
 * Holds the furniture of the rooms as data: named groups of props, then for each kind of room
 * three styles that put together a rug, four corner groups and two wall groups. A group is written
 * once, for the north-east corner or the north wall, with x to the east and y to the north, and
 * many are reused in several styles and slots. The styles copy the groups while the program
 * starts, so a group must be defined above the first style that uses it. StylesOf hands out views
 * of the finished tables, which live as long as the program does.
 */
#include "content/floors/RoomStyles.h"

#include "content/props/Props.h"

using namespace Props;

namespace {

// In a corner, whatever stops walkers keeps 8.5F from both of the room's middle lines; along a wall, 12.5F from the
// centre. What slides stands within 12 of the centre, so that its slide ends inside the room.

// Offices
const Arrangement kWorkstation{
    {&kDesk, {12.2F, 15.4F}}, {&kOfficeChair, {11.6F, 12}, 160}, {&kCabinet, {16, 11.2F}, 90}};
// The cabinet fills the angle itself, 15.9 out on both axes. The copier stands by the east wall,
// so its yaw of 90 makes it face west into the room.
const Arrangement kArchive{
    {&kBookcase, {11.6F, 16.2F}}, {&kCabinet, {15.9F, 15.9F}}, {&kCopier, {15.8F, 11.6F}, 90}, {&kBin, {12, 12}}};
const Arrangement kMeetingCorner{{&kRoundTable, {13.6F, 13.4F}},
                                 {&kOfficeChair, {10.2F, 12}, -110},
                                 {&kOfficeChair, {12, 10}, 200},
                                 {&kPalm, {9.8F, 16}}};
// The screen stands at x 9, just half a unit outside the 8.5 that corners keep free. Its yaw of 90
// makes its width run north to south, along the lane; at 0 it would reach into it.
const Arrangement kQuietOffice{{&kDesk, {13.4F, 15.4F}},
                               {&kOfficeChair, {12, 12}, 200},
                               {&kGlassScreen, {9, 14.5F}, 90},
                               {&kTopiary, {16, 10.6F}}};
const Arrangement kPrintCorner{
    {&kCopier, {11, 15.8F}}, {&kWaterCooler, {14, 16.2F}}, {&kPalm, {15.8F, 13}}, {&kBin, {11.8F, 12}}};
// The desks face south, so a chair that faces its desk has a yaw near 180. These are 10 off
// towards the east and 30 off towards the west, which keeps the pair from looking like copies.
const Arrangement kDeskRow{{&kDesk, {-3.4F, 15.4F}},
                           {&kDesk, {3.4F, 15.4F}},
                           {&kOfficeChair, {-3.8F, 12}, 190},
                           {&kOfficeChair, {3, 12}, 150}};
const Arrangement kBriefingWall{{&kWhiteboard, {0, 16}}, {&kTopiary, {-5.4F, 16}}, {&kWaterCooler, {5.2F, 16.2F}}};
// Offices and lounges share this wall, so a change here shows in both kinds of room.
const Arrangement kLibrary{{&kBookcase, {-2.9F, 16.2F}}, {&kBookcase, {2.9F, 16.2F}}};
const Arrangement kGreenery{{&kPlanter, {-3.4F, 16.1F}}, {&kPlanter, {3.4F, 16.1F}}};

// Lounges
const Arrangement kSofaCorner{
    {&kSofa, {12, 15.5F}}, {&kCoffeeTable, {11.8F, 11.8F}}, {&kFloorLamp, {16.2F, 16.2F}}, {&kPalm, {16, 11}}};
const Arrangement kSnug{{&kTealSofa, {12, 15.5F}},
                        {&kArmchair, {15.5F, 11.4F}, 90},
                        {&kCoffeeTable, {11.4F, 11.8F}},
                        {&kFloorLamp, {16.2F, 16.2F}}};
const Arrangement kBarCorner{{&kBar, {13, 15.4F}}, {&kStool, {10, 12}}, {&kStool, {12, 12}}, {&kTopiary, {16, 11}}};
const Arrangement kGamesCorner{{&kPoolTable, {12.8F, 13.4F}}, {&kFloorLamp, {16.3F, 16.4F}}};
const Arrangement kArcadeCorner{
    {&kArcade, {10.2F, 15.8F}}, {&kArcade, {13.2F, 15.8F}}, {&kSnackMachine, {15.9F, 11.4F}, 90}, {&kStool, {11, 12}}};
const Arrangement kMusicCorner{
    {&kPiano, {11.8F, 15.6F}}, {&kStool, {11.8F, 12}}, {&kPalm, {15.9F, 15.9F}}, {&kArmchair, {15.4F, 11.2F}, 90}};
const Arrangement kMediaWall{{&kTelevision, {0, 16.1F}}, {&kPalm, {-5.6F, 15.8F}}, {&kFloorLamp, {5.2F, 16.2F}}};
const Arrangement kAquariumWall{{&kAquarium, {0, 16}}, {&kTopiary, {-5.4F, 16}}, {&kTopiary, {5.4F, 16}}};
const Arrangement kSofaWall{{&kSofa, {0, 15.5F}}, {&kCoffeeTable, {0, 12}}, {&kPalm, {5.6F, 15.8F}}};

// Stores
const Arrangement kRackCorner{{&kRack, {12.6F, 15.7F}}, {&kCrate, {15.4F, 11.4F}, 8}, {&kParcel, {11.4F, 11.8F}, 20}};
const Arrangement kCrateCorner{{&kCrateStack, {13.6F, 15.4F}}, {&kCrate, {15.3F, 11.6F}, -10}, {&kBarrel, {11, 12}}};
const Arrangement kFuelCorner{{&kBarrels, {14.6F, 14.8F}},
                              {&kCrate, {10.4F, 15.4F}, 6},
                              {&kBarrel, {12, 11}},
                              {&kTrafficCone, {9.6F, 11.6F}, 20}};
// The forklift faces west, 10 degrees towards the south, and so looks into the room at a slant.
const Arrangement kLoadingBay{
    {&kForklift, {12.6F, 14.6F}, 80}, {&kTrafficCone, {11.6F, 10.6F}, 15}, {&kCrate, {15.5F, 10.8F}}};
const Arrangement kBullion{{&kGoldPallet, {14.7F, 14.8F}},
                           {&kCrate, {10.4F, 15.5F}},
                           {&kGlassScreen, {14.5F, 10.6F}},
                           {&kParcel, {10.4F, 11.8F}, -15}};
const Arrangement kSupplies{
    {&kSackPallet, {14.6F, 14.8F}, 5}, {&kGearCase, {10.2F, 14.8F}, 90}, {&kParcel, {12, 11}, 30}};
const Arrangement kRackWall{{&kRack, {-3.7F, 15.7F}}, {&kRack, {3.7F, 15.7F}}};
const Arrangement kLockerWall{{&kLockers, {-2.4F, 16.2F}}, {&kGearCase, {3.6F, 15.7F}, -6}};
const Arrangement kPalletWall{{&kSackPallet, {-3.4F, 15}}, {&kCrateStack, {3, 15.5F}}};

// Labs
const Arrangement kChemistry{{&kLabBench, {12.2F, 15.6F}}, {&kGasBottles, {16.2F, 11.4F}, 90}, {&kStool, {11.6F, 12}}};
const Arrangement kSpecimens{{&kSpecimenTank, {11, 15.3F}},
                             {&kSpecimenTank, {15.2F, 15.3F}},
                             {&kGlassScreen, {14.4F, 11.4F}},
                             {&kTrolley, {10, 11.4F}, 25}};
// The racks stand 2.8 apart. The row cannot grow westwards, since a fourth would stand at 7.3,
// inside the 8.5 kept free.
const Arrangement kServerCorner{{&kServerRack, {10.1F, 15.8F}},
                                {&kServerRack, {12.9F, 15.8F}},
                                {&kServerRack, {15.7F, 15.8F}},
                                {&kGlassScreen, {14.4F, 11.2F}}};
const Arrangement kReactorCorner{
    {&kReactor, {13.6F, 13.6F}}, {&kTrafficCone, {9.6F, 11.4F}, 10}, {&kTrafficCone, {11.6F, 9.6F}, 40}};
const Arrangement kControlCorner{
    {&kConsole, {12.2F, 15.6F}}, {&kOfficeChair, {12, 12}, 170}, {&kServerRack, {15.8F, 11.4F}, 90}};
const Arrangement kBenchWall{{&kLabBench, {-1.6F, 15.6F}}, {&kGasBottles, {4.4F, 16.2F}}, {&kTrolley, {2, 12}, -10}};
const Arrangement kConsoleWall{{&kConsole, {0, 15.6F}}, {&kServerRack, {-5.2F, 15.8F}}, {&kServerRack, {5.2F, 15.8F}}};
const Arrangement kTankWall{
    {&kSpecimenTank, {-4.4F, 15.3F}}, {&kSpecimenTank, {0, 15.3F}}, {&kSpecimenTank, {4.4F, 15.3F}}};

// The start room, where the squad has set up camp round the board
const Arrangement kKitCorner{{&kLockers, {11.8F, 16.2F}}, {&kPalm, {15.9F, 15.6F}}, {&kGearCase, {15.8F, 11.8F}, 90}};
const Arrangement kGunCorner{{&kGunRack, {11.8F, 16.2F}}, {&kCrate, {15.6F, 13}, 6}, {&kGearCase, {11.6F, 13.2F}, -6}};
const Arrangement kMapCorner{{&kMapTable, {12, 14}}, {&kBanner, {16, 16}}};
const Arrangement kRadioCorner{{&kFieldRadio, {10.4F, 15.6F}}, {&kBanner, {13.4F, 16}}, {&kBarrel, {15.8F, 13.4F}}};
// The second row of sandbags, at 4.4, carries the barricade along the side wall, well past the
// corner proper. The two groups below do the same with their piece at 4.4 or 4.6, and the start
// styles give all three to the southern corners only.
const Arrangement kBarricade{{&kSandbags, {13.4F, 11}, 90}, {&kSandbags, {13.4F, 4.4F}, 90}, {&kCrate, {15.4F, 15.6F}}};
const Arrangement kAmmoDump{{&kGearCase, {13.6F, 10.6F}, 84}, {&kSandbags, {13.4F, 4.4F}, 90}, {&kBarrels, {15, 15}}};
const Arrangement kDoorstep{
    {&kTopiary, {15.8F, 15.8F}}, {&kPlanter, {13.6F, 10.6F}, 90}, {&kGearCase, {13.6F, 4.6F}, 96}};
const Arrangement kSandbagWall{{&kSandbags, {-3.3F, 16.1F}}, {&kSandbags, {3.3F, 16.1F}}};

// The first two corners are the northern ones and hold the squad's kit; the last two hold a
// barricade, an ammunition dump or a doorstep. Leaving out a corner or a wall still compiles, and
// gives an empty group there.
const std::vector<RoomStyle> kStartStyles{
    {{RugPattern::Crest, Hex(0x9DB9EA), Hex(0x6C90DA)},
     {kKitCorner, kMapCorner, kBarricade, kAmmoDump},
     {kLockerWall, kSandbagWall}},
    {{RugPattern::Crest, Hex(0xB4C99A), Hex(0x7F9F68)},
     {kGunCorner, kRadioCorner, kAmmoDump, kBarricade},
     {kSandbagWall, kLockerWall}},
    {{RugPattern::Crest, Hex(0x9AD3CE), Hex(0x5DA9A8)},
     {kMapCorner, kGunCorner, kDoorstep, kDoorstep},
     {kGreenery, kBriefingWall}},
};

// A group may serve twice in one room: the first style has a workstation in the north-west and
// another in the south-east, diagonally opposite. The third borrows its last corner from the
// lounges.
const std::vector<RoomStyle> kOfficeStyles{
    {{RugPattern::Oblong, Hex(0x9CC3EE), Hex(0x6F9FDD)},
     {kWorkstation, kArchive, kPrintCorner, kWorkstation},
     {kBriefingWall, kDeskRow}},
    {{RugPattern::Round, Hex(0xA5DCCB), Hex(0x6BBFAE)},
     {kQuietOffice, kMeetingCorner, kWorkstation, kPrintCorner},
     {kLibrary, kGreenery}},
    {{RugPattern::Oblong, Hex(0xF4CE8E), Hex(0xE3A85C)},
     {kArchive, kQuietOffice, kMeetingCorner, kSofaCorner},
     {kDeskRow, kBriefingWall}},
};

// The sofa corner and the snug are in every style here, but in another corner each time: the sofas
// go north-west, south-west, north-east, and the snug south-east, north-east, south-west. Keep
// that when adding a style, or two lounges will look alike.
const std::vector<RoomStyle> kLoungeStyles{
    {{RugPattern::Round, Hex(0xF7E9CF), Hex(0xE0806E)},
     {kSofaCorner, kBarCorner, kGamesCorner, kSnug},
     {kMediaWall, kGreenery}},
    {{RugPattern::Oblong, Hex(0xCDB9EE), Hex(0x9F84D6)},
     {kArcadeCorner, kSnug, kSofaCorner, kGamesCorner},
     {kAquariumWall, kSofaWall}},
    {{RugPattern::Oblong, Hex(0xA9DCD2), Hex(0x58ADA5)},
     {kMusicCorner, kSofaCorner, kSnug, kBarCorner},
     {kLibrary, kAquariumWall}},
};

// The first and third styles have the same rug, so only their furniture tells them apart.
const std::vector<RoomStyle> kStoreStyles{
    {{RugPattern::Hazard, Hex(0xFFCE47), Hex(0x565C74)},
     {kRackCorner, kFuelCorner, kCrateCorner, kLoadingBay},
     {kRackWall, kPalletWall}},
    {{RugPattern::Hazard, Hex(0xFBFAF4), Hex(0xE9604F)},
     {kBullion, kRackCorner, kSupplies, kFuelCorner},
     {kLockerWall, kRackWall}},
    {{RugPattern::Hazard, Hex(0xFFCE47), Hex(0x565C74)},
     {kLoadingBay, kCrateCorner, kBullion, kSupplies},
     {kPalletWall, kLockerWall}},
};

// Three wall groups make the three pairs, each coming first in one style and second in another.
const std::vector<RoomStyle> kLabStyles{
    {{RugPattern::Atom, Hex(0xBFEBD6), Hex(0x6FCFA8)},
     {kChemistry, kSpecimens, kControlCorner, kChemistry},
     {kBenchWall, kTankWall}},
    {{RugPattern::Atom, Hex(0xD8CCF5), Hex(0xA48DE6)},
     {kServerCorner, kReactorCorner, kChemistry, kControlCorner},
     {kConsoleWall, kBenchWall}},
    {{RugPattern::Atom, Hex(0xBFE3F7), Hex(0x74BCEB)},
     {kSpecimens, kControlCorner, kReactorCorner, kServerCorner},
     {kTankWall, kConsoleWall}},
};

}  // namespace

// The span points into the tables above and copies nothing. They are filled at run time before
// main, so don't call this from another file's static initialiser, which may run earlier and find
// them empty.
std::span<const RoomStyle> StylesOf(RoomKind kind) {
    // There is no default, so that a compiler can warn when a new kind of room has no case.
    switch (kind) {
        case RoomKind::Start: return kStartStyles;
        case RoomKind::Office: return kOfficeStyles;
        case RoomKind::Lounge: return kLoungeStyles;
        case RoomKind::Store: return kStoreStyles;
        case RoomKind::Lab: return kLabStyles;
    }
    // Reached only by a value outside the enumeration. The span is then empty, and a caller must
    // not pick a style from it.
    return {};
}
