#include "playtest/bot/Campaign.h"

#include "engine/core/NumberText.h"
#include "engine/scene/Scenes.h"
#include "game/flow/SceneNames.h"
#include "playtest/PlaytestFailure.h"
#include "playtest/Sight.h"
#include "playtest/bot/ChoiceWatch.h"
#include "playtest/bot/FigureCheck.h"
#include "playtest/bot/RandomPlayer.h"
#include "playtest/bot/ScreenAlbum.h"

namespace {

std::unique_ptr<Player> MakePlayer(const Campaign& campaign, Driver& driver) {
    if (campaign.player == PlayerKind::Random) return std::make_unique<RandomPlayer>(driver, campaign.seed);
    return std::make_unique<SensiblePlayer>(driver);
}

/// Sees every frame for as long as it lives.
class Observer : public Referable {
public:
    Observer(const Campaign& campaign, Driver& driver) : campaign_(campaign) {
        if (!campaign.shots.empty()) album_.emplace(campaign.shots);
        driver.onFrame.Add(this, &Observer::Look);
    }

    bool IsDone() const { return played_ >= campaign_.matches && Scenes::ActiveName() == SceneNames::kHome; }
    float IdleSeconds() const { return watch_.IdleSeconds(); }

private:
    void Look() {
        if (album_) album_->Look();
        if (const auto report = watch_.Look()) {
            ++played_;
            campaign_.onMatch(*report);
        }
    }

    const Campaign& campaign_;
    MatchWatch watch_;
    std::optional<ScreenAlbum> album_;
    int played_ = 0;
};

}  // namespace

void Campaign::Play(Driver& driver) const {
    Observer observer(*this, driver);
    const std::unique_ptr<Player> bot = MakePlayer(*this, driver);
    std::optional<FigureCheck> figures;
    std::optional<ChoiceWatch> choices;
    if (player == PlayerKind::Sensible) figures.emplace(driver);
    if (player == PlayerKind::Sensible && watchesChoices) choices.emplace(driver, ChoiceWatch::OnFault::Fail);
    while (!observer.IsDone()) {
        if (observer.IdleSeconds() > Driver::kPatience) {
            if (!shots.empty()) driver.Shot(shots / "stalled.png");
            throw PlaytestFailure(
                Formatted("no progress in {} s; the screen shows\n{}", Driver::kPatience, Sight::Describe()));
        }
        bot->Move(observer.IdleSeconds());
    }
}
