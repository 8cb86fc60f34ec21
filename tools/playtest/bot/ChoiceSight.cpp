#include "playtest/bot/ChoiceSight.h"

#include <array>

#include "content/floors/FloorMeasures.h"
#include "content/pages/HudClearance.h"
#include "content/units/FigureClips.h"
#include "engine/core/NumberText.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Image.h"
#include "game/battle/BattleTargetingManager.h"
#include "game/battle/entities/RoleEntity.h"
#include "game/floor/DoorEntity_Trigger.h"
#include "game/floor/FloorEntity_New.h"
#include "game/floor/RoomEntity.h"
#include "game/flow/BuildingManager.h"
#include "game/ui/hud/View_GamePage.h"
#include "game/ui/hud/View_InGameTipsPopup.h"
#include "vantor/pages/UIManager.h"

namespace {

/// In units of the pages: 24 pixels on a 540 px wide screen, whose pages are 1080 units wide.
constexpr float kSmallestSoldierOnPages = 48;
/// What passes over the floor without hiding it: the dusk behind the HUD's top row.
constexpr std::string_view kDusk = "Shade";
/// Between two rays down the middle of the picture, in pixels, as it looks for the floor's edges.
constexpr float kRayStep = 2;

std::string Text(const Rect& rect) {
    return Formatted("({:.0f},{:.0f})-({:.0f},{:.0f})", rect.min.x, rect.min.y, rect.max.x, rect.max.y);
}

/// Something drawn over the floor that may hide a soldier.
struct Cover {
    std::string name;
    Rect rect;
};

/// A soldier as the screen draws it, without the widgets over it.
struct Body {
    std::string name;
    Vec3 feet;
    Rect box = kNoRect;     ///< All of it.
    Rect person = kNoRect;  ///< From the soles to the crown, without the arms and what they hold.
    bool isBehind = false;  ///< Some of it lies behind the camera.

    float Height() const { return person.Size().y; }
    bool IsOnScreen() const { return !isBehind && box.Overlaps({{}, Screen::Size()}); }
};

Body BodyOf(const RoleEntity& unit) {
    const Camera& camera = *Camera::Main();
    Body body{.name = unit.Object().Name(), .feet = unit.Position()};
    for (const auto renderer : unit.Object().GetAllInChildren<MeshRenderer>()) {
        if (!renderer->mesh || !renderer->Enabled()) continue;
        const Ref<SceneObject> arms = renderer->Object().Parent();
        const bool isHeld = arms && arms->Name() == FigurePart::kArms;
        const Mat4 toWorld = renderer->Object().WorldMatrix();
        for (const MeshVertex& vertex : renderer->mesh->vertices) {
            const Vec3 seen = camera.WorldToScreenPoint(Vec3(toWorld * Vec4(vertex.position, 1)));
            body.isBehind = body.isBehind || seen.z <= 0;
            body.box.Include(Vec2(seen));
            if (!isHeld) body.person.Include(Vec2(seen));
        }
    }
    return body;
}

std::vector<Body> LivingSquad() {
    std::vector<Body> bodies;
    for (const auto unit : BattleTargetingManager::Instance().Players()) {
        if (!unit->IsDead()) bodies.push_back(BodyOf(*unit));
    }
    return bodies;
}

std::vector<Ref<DoorEntity_Trigger>> Doors() {
    return BuildingManager::Instance().currentFloor->Object().GetAllInChildren<DoorEntity_Trigger>();
}

/// The bubble around the icon, which shows even while its picture loads.
bool IsShown(const Image& icon) {
    return icon.Object().Parent()->Get<Image>()->IsVisible();
}

/// What shows of the widgets of a page now, under the names of the page's children that hold them.
void GatherWidgets(const SceneObject& page, std::vector<Cover>& covers) {
    for (const SceneObject& widget : page.Children()) {
        if (widget.Name() == kDusk) continue;
        for (const auto graphic : widget.GetAllInChildren<Graphic>()) {
            if (graphic->IsVisible()) covers.push_back({"the " + widget.Name(), graphic->Get<UiRect>()->ScreenRect()});
        }
    }
}

std::vector<Cover> HudAndTip() {
    std::vector<Cover> covers;
    GatherWidgets(Vantor::UIManager::GetPage<View_GamePage>()->Object(), covers);
    GatherWidgets(Vantor::UIManager::GetPage<View_InGameTipsPopup>()->Object(), covers);
    return covers;
}

/// An icon that shows: one that offers its room, or one that only tells of a room further on.
struct ShownIcon {
    std::string name;
    Vec3 door;
    Rect bubble;
    bool isOffer;
};

std::vector<ShownIcon> ShownIcons() {
    std::vector<ShownIcon> icons;
    for (const auto door : Doors()) {
        const std::string& name = door->Object().Name();
        if (IsShown(*door->m_imgIconNext))
            icons.push_back(
                {"the icon on " + name, door->Position(), ChoiceSight::BubbleOf(*door->m_imgIconNext), true});
        if (IsShown(*door->m_imgIconIdle))
            icons.push_back(
                {"the hint on " + name, door->Position(), ChoiceSight::BubbleOf(*door->m_imgIconIdle), false});
    }
    return icons;
}

void LookAtIcon(const ShownIcon& icon, const std::vector<Cover>& hud, std::vector<ChoiceSight::Fault>& faults) {
    if (!Rect{{}, Screen::Size()}.Contains(icon.bubble)) {
        faults.push_back({icon.name + " is cut by the screen's edge", Text(icon.bubble)});
    } else if (icon.isOffer && !Screen::SafeArea().Contains(icon.bubble)) {
        faults.push_back({icon.name + " reaches out of the safe area", Text(icon.bubble)});
    }
    for (const Cover& widget : hud) {
        if (icon.bubble.Overlaps(widget.rect))
            faults.push_back({Formatted("{} lies under {}", icon.name, widget.name), Text(icon.bubble)});
    }
}

/// Whether the picture, brought nearer by `zoom` about its middle and moved up the screen by a shift between the two
/// given, could keep all that `kept` holds clear of the HUD and the tip. A zoom stands for a nearer camera, near
/// enough.
bool KeepsAll(const ChoiceSight::Kept& kept, float zoom, float leastShift, float greatestShift) {
    const Vec2 middle = Screen::Size() / 2.0F;
    const Rect clear = HudClearance::OnScreen();
    const auto zoomed = [&](Vec2 point) { return middle + zoom * (point - middle); };
    Rect across{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
    const auto keep = [&](Rect rect) {
        leastShift = std::max(leastShift, clear.min.y - rect.min.y);
        greatestShift = std::min(greatestShift, clear.max.y - rect.max.y);
        across.Include(rect.min);
        across.Include(rect.max);
    };
    if (!kept.soldiers.IsEmpty()) keep({zoomed(kept.soldiers.min), zoomed(kept.soldiers.max)});
    for (const Rect& icon : kept.icons) {
        const Vec2 foot = zoomed({icon.Center().x, icon.min.y});
        keep({foot - Vec2(icon.Size().x / 2, 0), foot + Vec2(icon.Size().x / 2, icon.Size().y)});
    }
    return leastShift <= greatestShift && across.Size().x <= clear.Size().x;
}

/// For `KeepsAll`: the picture may move up or down the screen as far as it needs.
constexpr Vec2 kAnyShift{std::numeric_limits<float>::lowest(), std::numeric_limits<float>::max()};

/// What hides each soldier's body, if anything: the tip of a gun under a counter hides nobody.
std::vector<std::vector<const Cover*>> HiddenBy(const std::vector<Body>& squad, const std::vector<Cover>& covers) {
    std::vector<std::vector<const Cover*>> hidden(squad.size());
    for (std::size_t i = 0; i < squad.size(); ++i) {
        for (const Cover& cover : covers) {
            if (squad[i].IsOnScreen() && squad[i].person.Overlaps(cover.rect)) hidden[i].push_back(&cover);
        }
    }
    return hidden;
}

/// The soldier nearest to a door on offer, if there is one.
std::size_t NearestTheDoors(const std::vector<Body>& squad, const std::vector<ShownIcon>& icons) {
    float nearest = std::numeric_limits<float>::max();
    std::size_t found = 0;
    for (std::size_t i = 0; i < squad.size(); ++i) {
        for (const ShownIcon& icon : icons) {
            if (icon.isOffer && Distance(squad[i].feet, icon.door) < nearest) {
                nearest = Distance(squad[i].feet, icon.door);
                found = i;
            }
        }
    }
    return found;
}

std::string Describe(const std::vector<Body>& squad) {
    std::string seen;
    for (const Body& body : squad)
        seen += Formatted("{} {:.0f} px tall at {}; ", body.name, body.Height(), Text(body.box));
    return seen;
}

void LookAtSquad(const std::vector<Body>& squad, const std::vector<Cover>& covers, std::size_t nearest,
                 ChoiceSight::Kept& kept, std::vector<ChoiceSight::Fault>& faults) {
    if (squad.empty()) return;
    const auto hidden = HiddenBy(squad, covers);
    for (std::size_t i = 0; i < squad.size(); ++i) {
        for (const Cover* cover : hidden[i])
            faults.push_back({Formatted("the {} stands under {}", squad[i].name, cover->name), Text(squad[i].person)});
    }
    const auto isWhole = [&](std::size_t i) {
        return !squad[i].isBehind && Screen::SafeArea().Contains(squad[i].box) && hidden[i].empty();
    };
    std::size_t whole = 0;
    float tallest = 0;
    for (std::size_t i = 0; i < squad.size(); ++i) {
        if (!isWhole(i)) continue;
        kept.soldiers = kept.soldiers.Union(squad[i].box);
        ++whole;
        tallest = std::max(tallest, squad[i].Height());
    }
    if (2 * whole <= squad.size())
        faults.push_back({"no more than half of the squad stands whole in view",
                          Formatted("{} of {}: {}", whole, squad.size(), Describe(squad))});
    if (!isWhole(nearest))
        faults.push_back({"the soldier nearest the doors is not whole in view",
                          Formatted("the {} at {}", squad[nearest].name, Text(squad[nearest].box))});
    if (whole > 0 && tallest < ChoiceSight::SmallestSoldier()) {
        const float zoom = ChoiceSight::SmallestSoldier() / tallest;
        const Rect nearestBox = squad[nearest].box;
        faults.push_back({Formatted("no soldier in view stands {:.0f} px tall", ChoiceSight::SmallestSoldier()),
                          Describe(squad), [zoom, nearestBox](const ChoiceSight::Kept& all) {
                              const ChoiceSight::Kept least{.icons = all.icons, .soldiers = nearestBox};
                              return KeepsAll(least, zoom, kAnyShift.x, kAnyShift.y);
                          }});
    }
}

/// How many of the picture's rows, counted from its top and from its bottom, show no floor down its middle.
struct Beyond {
    float sky = 0;
    float belowFloor = 0;
};

Beyond BeyondTheFloor() {
    const FloorEntity_New& floor = *BuildingManager::Instance().currentFloor;
    Rect plan = kNoRect;
    for (const auto room : floor.rooms) {
        plan.Include(Vec2(room->Position().x, room->Position().z) - Vec2(FloorMeasures::kHalfRoom));
        plan.Include(Vec2(room->Position().x, room->Position().z) + Vec2(FloorMeasures::kHalfRoom));
    }
    const float height = floor.rooms.front()->Position().y;
    const Camera& camera = *Camera::Main();
    const auto rayAt = [&](float row) { return camera.ScreenPointToRay({Screen::Size().x / 2, row}); };
    const auto showsFloor = [&](float row) {
        const Ray ray = rayAt(row);
        if (ray.direction.y >= 0) return false;
        const Vec3 hit = ray.At((height - ray.origin.y) / ray.direction.y);
        return plan.Contains({hit.x, hit.z});
    };
    // The outer rooms' walls rise over the floor's edges: a ray that passes through the box that they bound shows them.
    const Vec3 low{plan.min.x, height, plan.min.y};
    const Vec3 high{plan.max.x, height + FloorMeasures::kTallWall, plan.max.y};
    const auto showsBuilding = [&](float row) {
        const Ray ray = rayAt(row);
        float enter = 0;
        float leave = std::numeric_limits<float>::max();
        for (const int axis : {0, 1, 2}) {
            const float a = (low[axis] - ray.origin[axis]) / ray.direction[axis];
            const float b = (high[axis] - ray.origin[axis]) / ray.direction[axis];
            enter = std::max(enter, std::min(a, b));
            leave = std::min(leave, std::max(a, b));
        }
        return enter <= leave;
    };
    const float top = Screen::Size().y;
    Beyond beyond;
    while (beyond.belowFloor < top && !showsFloor(beyond.belowFloor)) beyond.belowFloor += kRayStep;
    while (beyond.sky < top && !showsBuilding(top - beyond.sky)) beyond.sky += kRayStep;
    return beyond;
}

/// Where the dusk behind the HUD's top row ends, in screen pixels from the bottom.
float DuskBottom() {
    const Ref<SceneObject> dusk = Vantor::UIManager::GetPage<View_GamePage>()->Object().Find(kDusk);
    return dusk ? dusk->Get<UiRect>()->ScreenRect().min.y : Screen::Size().y;
}

/// Whether a nearer and moved picture could show the floor from its near edge at `nearEdge` to its far top at `farTop`
/// (rows from the bottom) over all but the allowed shares of its height, and keep all that `kept` holds.
bool CouldFill(const ChoiceSight::Kept& kept, float nearEdge, float farTop) {
    const float height = Screen::Size().y;
    const float middle = height / 2;
    const float lowestTop = (1 - ChoiceSight::kMostSky) * height;
    const float highestEdge = ChoiceSight::kMostBelowFloor * height;
    const float zoom = std::max(1.0F, (lowestTop - highestEdge) / std::max(farTop - nearEdge, 1.0F));
    return KeepsAll(kept, zoom, lowestTop - (middle + zoom * (farTop - middle)),
                    highestEdge - (middle + zoom * (nearEdge - middle)));
}

void LookAtBuilding(std::vector<ChoiceSight::Fault>& faults) {
    const Beyond beyond = BeyondTheFloor();
    const float height = Screen::Size().y;
    // Night under the dusk behind the HUD hides nothing: the things on offer must stand below the HUD anyway.
    const bool isSkyWide = beyond.sky > std::max(ChoiceSight::kMostSky * height, height - DuskBottom());
    const bool isTowerTall = beyond.belowFloor > ChoiceSight::kMostBelowFloor * height;
    if (!isSkyWide && !isTowerTall) return;
    const auto couldFill = [nearEdge = beyond.belowFloor, farTop = height - beyond.sky](const ChoiceSight::Kept& all) {
        return CouldFill(all, nearEdge, farTop);
    };
    const std::string measured =
        Formatted("sky {:.0f}, tower and street {:.0f} of {:.0f} px", beyond.sky, beyond.belowFloor, height);
    if (isSkyWide)
        faults.push_back({Formatted("the sky takes more than {:.0f} % of the height", 100 * ChoiceSight::kMostSky),
                          measured, couldFill});
    if (isTowerTall)
        faults.push_back({Formatted("the tower's side and the street take more than {:.0f} % of the height",
                                    100 * ChoiceSight::kMostBelowFloor),
                          measured, couldFill});
}

}  // namespace

float ChoiceSight::SmallestSoldier() {
    const UiRect& page = *Vantor::UIManager::GetPage<View_GamePage>()->Get<UiRect>();
    return kSmallestSoldierOnPages * page.ScreenRect().Size().x / page.Width();
}

Rect ChoiceSight::BubbleOf(const Image& icon) {
    Rect shown = kNoRect;
    for (const auto part : icon.Object().Parent()->GetAllInChildren<UiRect>()) {
        const Rect rect = part->ScreenRect();
        shown.Include(rect.min);
        shown.Include(rect.max);
    }
    return shown;
}

void ChoiceSight::Kept::Add(const Kept& other) {
    icons.insert(icons.end(), other.icons.begin(), other.icons.end());
    soldiers = soldiers.Union(other.soldiers);
}

ChoiceSight::Sight ChoiceSight::Look() {
    Sight sight;
    const std::vector<Body> squad = LivingSquad();
    const std::vector<ShownIcon> icons = ShownIcons();
    std::vector<Cover> covers = HudAndTip();
    for (const ShownIcon& icon : icons) LookAtIcon(icon, covers, sight.faults);
    for (const ShownIcon& icon : icons) covers.push_back({icon.name, icon.bubble});
    for (const ShownIcon& icon : icons) {
        if (icon.isOffer) sight.kept.icons.push_back(icon.bubble);
    }
    LookAtSquad(squad, covers, NearestTheDoors(squad, icons), sight.kept, sight.faults);
    LookAtBuilding(sight.faults);
    return sight;
}
