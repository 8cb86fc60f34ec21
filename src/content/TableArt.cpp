/*
 * Checks at loading time that the rows of the unit, skill and arena tables have their art. Each
 * row is wrapped in a `RowCheck`, and each name built from its columns is looked up among the
 * sprites, figures or sounds; the first one missing throws and ends the check.
 */
#include "content/TableArt.h"

#include "content/units/Figures.h"
#include "content/units/Soldiers.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Excerpt.h"
#include "engine/core/NumberText.h"
#include "engine/render/SpriteLibrary.h"
#include "game/data/CardIds.h"
#include "game/data/checks/RowCheck.h"
#include "game/data/tables/TableSet.h"

namespace {

void RequireSprite(const RowCheck& check, std::string_view column, const std::string& name) {
    // The list is fetched once and kept for the rest of the run, as this is called several times
    // for each card.
    static const std::vector<std::string> addresses = SpriteLibrary::Addresses();
    check.Require(std::ranges::count(addresses, "Assets/Arts/UI/Textures/" + name + ".png") > 0, column,
                  Formatted("there is no sprite {}", Quoted(name)));
}

void CheckSoldier(const RowCheck& check, const Units_Entity& soldier) {
    // This has to come first: it throws for an id beyond the last soldier, before the id is used
    // to look up a name and a sound.
    check.Require(soldier.id <= SoldierCount(), "id",
                  Formatted("soldier {} has no figure in Designs::kSoldiers", soldier.id));
    const std::string figure = SoldierName(soldier.id);
    check.Require(soldier.unit_model == figure, "unit_model", Formatted("must be {}, this soldier's figure", figure));
    const std::string shot = ShotSound(soldier.id);
    check.Require(AudioClip::Find(shot) != nullptr, "unit_model", Formatted("there is no sound {}", shot));
}

void CheckCard(const RowCheck& check, const Units_Entity& card) {
    // A card needs three pictures: two named after its model and one after its id. Card 12 with
    // model "Scout" needs IconHero/Scout, IconHeroFullBody/Scout and IconBuff/12.
    RequireSprite(check, "unit_model", "IconHero/" + card.unit_model);
    RequireSprite(check, "unit_model", "IconHeroFullBody/" + card.unit_model);
    if (CardIds::IsSoldier(card.id)) CheckSoldier(check, card);
    RequireSprite(check, "id", Formatted("IconBuff/{}", card.id));
}

}  // namespace

void CheckTableArt(const TableSet& tables) {
    for (const Units_Entity& card : tables.units) CheckCard(RowCheck(tables.units, card), card);
    for (const Skill_Entity& skill : tables.skill) {
        RequireSprite(RowCheck(tables.skill, skill), "icon", "IconNodeSkill/" + skill.icon);
    }
    for (const Arena_Entity& arena : tables.arena) {
        const RowCheck check(tables.arena, arena);
        // Arena 3 needs IconAreaMap/Arena3, while its badge goes by the stage name.
        RequireSprite(check, "id", Formatted("IconAreaMap/Arena{}", arena.id));
        RequireSprite(check, "stage_name", "IconBadge/" + arena.stage_name);
    }
}
