#include "playtest/bot/ChoiceSight.h"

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
#include "game/flow/BuildingManager.h"

namespace {

constexpr Vec2 kComposedScreen{540, 960};
constexpr float kSmallestOnComposedScreen = 24;

constexpr Rect kNothing{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};

void Include(Rect& rect, Vec2 point) {
    rect.min = glm::min(rect.min, point);
    rect.max = glm::max(rect.max, point);
}

bool Encloses(const Rect& outer, const Rect& inner) {
    return glm::all(glm::greaterThanEqual(inner.min, outer.min)) && glm::all(glm::lessThanEqual(inner.max, outer.max));
}

std::string Text(const Rect& rect) {
    return Formatted("({:.0f},{:.0f})-({:.0f},{:.0f})", rect.min.x, rect.min.y, rect.max.x, rect.max.y);
}

/// A soldier as the screen draws it, without the widgets over it.
struct Body {
    std::string name;
    Rect box = kNothing;     ///< All of it.
    Rect person = kNothing;  ///< From the soles to the crown, without the arms and what they hold.
    bool isBehind = false;   ///< Some of it lies behind the camera.

    float Height() const { return person.Size().y; }
};

Body BodyOf(const RoleEntity& unit) {
    const Camera& camera = *Camera::Main();
    Body body{.name = unit.Object().Name()};
    for (const auto renderer : unit.Object().GetAllInChildren<MeshRenderer>()) {
        if (!renderer->mesh || !renderer->Enabled()) continue;
        const Ref<SceneObject> arms = renderer->Object().Parent();
        const bool isHeld = arms && arms->Name() == FigurePart::kArms;
        const Mat4 toWorld = renderer->Object().WorldMatrix();
        for (const MeshVertex& vertex : renderer->mesh->vertices) {
            const Vec3 seen = camera.WorldToScreenPoint(Vec3(toWorld * Vec4(vertex.position, 1)));
            body.isBehind = body.isBehind || seen.z <= 0;
            Include(body.box, seen);
            if (!isHeld) Include(body.person, seen);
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

std::vector<Ref<DoorEntity_Trigger>> DoorsOnOffer() {
    auto doors = BuildingManager::Instance().currentFloor->Object().GetAllInChildren<DoorEntity_Trigger>();
    std::erase_if(doors, [](auto door) { return !door->isClickable(); });
    return doors;
}

void LookAtIcon(const DoorEntity_Trigger& door, const std::vector<Body>& squad,
                std::vector<ChoiceSight::Fault>& faults) {
    const Rect icon = ChoiceSight::IconOf(door);
    const std::string name = "the icon on " + door.Object().Name();
    if (!Encloses({{}, Screen::Size()}, icon)) {
        faults.push_back({name + " is cut by the screen's edge", Text(icon)});
    } else if (!Encloses(Screen::SafeArea(), icon)) {
        faults.push_back({name + " reaches out of the safe area", Text(icon)});
    }
    for (const Body& body : squad) {
        if (icon.Intersection(body.box).IsEmpty()) continue;
        faults.push_back({Formatted("{} covers the {}", name, body.name), Text(icon) + " over " + Text(body.box)});
    }
}

void LookAtSquad(const std::vector<Body>& squad, std::vector<ChoiceSight::Fault>& faults) {
    const auto isSeen = [](const Body& body) {
        return !body.isBehind && Encloses(Screen::SafeArea(), body.box) &&
               body.Height() >= ChoiceSight::SmallestSoldier();
    };
    if (std::ranges::any_of(squad, isSeen)) return;
    std::string seen;
    for (const Body& body : squad)
        seen += Formatted("{} {:.0f} px tall at {}; ", body.name, body.Height(), Text(body.box));
    faults.push_back(
        {Formatted("no soldier stands whole in view at {:.0f} px or taller", ChoiceSight::SmallestSoldier()), seen});
}

}  // namespace

float ChoiceSight::SmallestSoldier() {
    const Vec2 scale = Screen::Size() / kComposedScreen;
    return kSmallestOnComposedScreen * std::min(scale.x, scale.y);
}

Rect ChoiceSight::IconOf(const DoorEntity_Trigger& door) {
    Rect shown = kNothing;
    for (const auto part : door.m_imgIconNext->Object().Parent()->GetAllInChildren<UiRect>()) {
        const Rect rect = part->ScreenRect();
        Include(shown, rect.min);
        Include(shown, rect.max);
    }
    return shown;
}

std::vector<ChoiceSight::Fault> ChoiceSight::Faults() {
    std::vector<Fault> faults;
    const std::vector<Body> squad = LivingSquad();
    for (const auto door : DoorsOnOffer()) LookAtIcon(*door, squad, faults);
    LookAtSquad(squad, faults);
    return faults;
}
