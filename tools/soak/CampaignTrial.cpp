/*
 * Plays a seed's campaign in a temporary save folder, with a ledger checking the winnings as the
 * frames go by.
 */
#include "engine/store/TemporaryFolder.h"
#include "game/data/save/PlayerState.h"
#include "soak/Ledger.h"
#include "soak/Playthrough.h"
#include "soak/Trials.h"

namespace {

void PlayAudited(const Playthrough& run) {
    fmt::print("{}\n", run.Command());
    Ledger ledger;
    run.Play([&] { ledger.Enter(Winnings::Of(CurrentPlayer())); });
}

}  // namespace

void Trials::PlayCampaign(std::uint32_t seed, PlayerKind player, int matches) {
    const TemporaryFolder save;
    // For the random bot, an even seed first has the sensible one play in the same folder.
    if (player == PlayerKind::Random && seed % 2 == 0) PlayAudited(Playthrough::Quick(seed, save.Path(), matches));
    Playthrough run = Playthrough::Varied(seed, player, matches);
    run.options.saveDir = save.Path();
    PlayAudited(run);
}
