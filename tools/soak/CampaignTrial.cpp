#include "game/data/save/PlayerState.h"
#include "soak/Ledger.h"
#include "soak/Playthrough.h"
#include "soak/Trials.h"

void Trials::PlayCampaign(std::uint32_t seed, PlayerKind player, int matches) {
    const Playthrough run = Playthrough::Varied(seed, player, matches);
    fmt::print("{}\n", run.Command());
    Ledger ledger;
    run.Play([&] { ledger.Enter(Winnings::Of(CurrentPlayer())); });
}
