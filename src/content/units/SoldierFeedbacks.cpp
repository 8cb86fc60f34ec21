#include "content/units/SoldierFeedbacks.h"

#include "content/Theme.h"
#include "content/effects/UnitEffects.h"
#include "content/units/Figures.h"
#include "content/units/UnitOverhead.h"
#include "engine/motion/FeedbackPlayer.h"
#include "engine/physics/Collider.h"
#include "game/battle/entities/RoleEntity.h"
#include "game/ui/overhead/UI_RoleLevel.h"

namespace {

constexpr auto kFromHere = FeedbackPlayer::kFromHere;
constexpr Color kFallenTint = Hex(0x9298B0);
constexpr Color kDimmedTint = Hex(0x9096B0);
// Seconds that a body lies before it shrinks away: ahead of its deactivation, and soon enough not to pass for a
// fighter.
constexpr float kSquadLiesFor = 0.75F;
constexpr float kEnemyLiesFor = 1.1F;

/// The parts that a soldier's feedbacks are made of.
struct Stage {
    RoleEntity& soldier;
    SceneObject& body;     ///< The figure.
    SceneObject& effects;  ///< Holds the players and the particles.

    FeedbackPlayer& New() const { return AddFeedback(effects); }
};

FeedbackPlayer& Vanish(const Stage& stage, float afterSeconds) {
    return stage.New()
        .Tint(stage.body, kFromHere, kFallenTint, 0.4F)
        .Wait(afterSeconds)
        .Scale(stage.body, 1, 0.01F, 0.22F, Ease::InBack);
}

void AddLifeAndDeath(const Stage& stage) {
    RoleEntity& soldier = stage.soldier;
    ParticleSystem& dust = AddDustPuff(stage.effects);
    FeedbackPlayer& squadVanish = Vanish(stage, kSquadLiesFor);
    FeedbackPlayer& enemyVanish = Vanish(stage, kEnemyLiesFor);
    const auto rise = [&] {
        squadVanish.Reset();
        enemyVanish.Reset();
        // A figure on a card appears too, but is never set up to fight and stays untouchable.
        if (soldier.UnitsConfig()) soldier.Get<Collider>()->SetEnabled(true);
    };
    const auto fall = [&] {
        soldier.Get<Collider>()->SetEnabled(false);  // Or the air above the body would go on stopping bullets.
        soldier.FxStunFeedback->Stop();
        soldier.MagazineUI->SetActive(false);
        soldier.ui_RoleLevel->Object().SetActive(false);
        (soldier.GetFaction() == Faction::Enemy ? enemyVanish : squadVanish).Play();
    };
    soldier.FxAppearFeedback = stage.New().Call(rise).Scale(stage.body, 0.5F, 1, 0.28F, Ease::OutBack).Particles(dust);
    soldier.FxDieFeedback_Player = stage.New().Call(fall).Flash(stage.body, kWhite, 0.25F).Wait(0.38F).Particles(dust);

    SceneObject& alert = AlertMarkOf(soldier);
    soldier.FxShock = stage.New()
                          .ShowMeanwhile(alert)
                          .Scale(alert, 0.2F, 1, 0.2F, Ease::OutBack)
                          .Hop(stage.body, {0, 1.2F, 0}, 0.3F)
                          .Wait(0.6F);
}

void AddCombat(const Stage& stage) {
    RoleEntity& soldier = stage.soldier;
    const auto heal = [&](Color color) -> FeedbackPlayer& {
        return stage.New()
            .Particles(AddHealSparkle(stage.effects, color))
            .Flash(stage.body, color.WithAlpha(0.6F), 0.5F)
            .Sound("heal");
    };
    // Short and not quite white, so that a unit under heavy fire keeps its side's colour.
    soldier.FxHitFeedback =
        stage.New().Flash(stage.body, kWhite.WithAlpha(0.35F), 0.09F).Squash(stage.body, 0.14F, 0.18F);
    soldier.FxHealHpFeedback = heal(Theme::kGoodText);
    soldier.FxHealShieldFeedback = heal(Theme::kSky);
    soldier.FxStunFeedback =
        stage.New().Particles(AddStunStars(stage.effects)).Wobble(stage.body, {0, 0, 7}, 0.35F).Loop();
}

void AddBoardMarks(const Stage& stage) {
    RoleEntity& soldier = stage.soldier;
    FeedbackPlayer& eager = stage.New().Hop(stage.body, {0, 0.7F, 0}, 0.32F).Wait(0.45F).Loop();
    FeedbackPlayer& dimmed = stage.New().Tint(stage.body, kFromHere, kDimmedTint, 0.12F);
    soldier.FxCanSelect = eager;
    soldier.FxCannotSelect = dimmed;
    soldier.FxNormal = stage.New().Call([&] {
        eager.Reset();
        dimmed.Reset();
    });
    soldier.FxCombine = stage.New().Flash(stage.body, kWhite, 0.35F).Punch(stage.body, 0.35F, 0.4F);
}

}  // namespace

void AddSoldierFeedbacks(RoleEntity& soldier, const Figure& figure, std::string_view shotSound) {
    const Stage stage{soldier, figure.root, soldier.Object().AddChild("Feedbacks")};
    AddLifeAndDeath(stage);
    AddCombat(stage);
    AddBoardMarks(stage);
    soldier.Sound_AttackFeedback =
        stage.New().Sound(std::string(shotSound)).Animate(figure.animator, Figure::kAttackClip);
    soldier.Sound_behit = stage.New().Sound("hit");
    soldier.Sound_Reload = stage.New().Sound("reload");
    soldier.Sound_Die = stage.New().Sound("death");
}
