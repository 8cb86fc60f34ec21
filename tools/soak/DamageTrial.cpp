#include <set>

#include "app/AssembleGame.h"
#include "engine/core/Errors.h"
#include "engine/scene/World.h"
#include "engine/store/Files.h"
#include "engine/store/SaveDatabase.h"
#include "engine/store/SaveValue.h"
#include "engine/store/TemporaryFolder.h"
#include "playtest/PlaytestFailure.h"
#include "soak/Playthrough.h"
#include "soak/Trials.h"
#include "soak/Vandal.h"

namespace fs = std::filesystem;

namespace {

constexpr int kMatchesInSoundSave = 3;
constexpr const char* kSave = "save.db";
constexpr const char* kBackup = "save.backup.db";

std::set<fs::path> FilesIn(const fs::path& folder) {
    return {fs::directory_iterator(folder), {}};
}

/// The larger of two, since the large tables hold most of what can go wrong.
fs::path PickTable(Vandal& vandal, const fs::path& folder) {
    const std::set<fs::path> tables = FilesIn(folder);
    const fs::path first = vandal.Pick(tables);
    const fs::path second = vandal.Pick(tables);
    return fs::file_size(second) > fs::file_size(first) ? second : first;
}

void Injure(Vandal& vandal, const GameOptions& options) {
    const bool isTable = vandal.Chance(0.55F);
    const fs::path file = isTable ? PickTable(vandal, options.tables) : options.saveDir / kSave;
    const bool isBlunt = vandal.Chance(0.3F);
    const std::string act =
        isBlunt ? vandal.DamageFile(file) : (isTable ? vandal.DamageTable(file) : vandal.DamageSave(file));
    fmt::print("{}: {}\n", file.filename().string(), act);

    if (!isTable && vandal.Chance(0.2F)) fmt::print("{}: {}\n", kBackup, vandal.DamageFile(options.saveDir / kBackup));
}

/// None when the file is missing or unreadable.
std::optional<SaveEntries> EntriesOf(const fs::path& file) {
    try {
        return fs::exists(file) ? std::optional(SaveDatabase::Read(file)) : std::nullopt;
    } catch (const DamagedSave&) {
        return std::nullopt;
    }
}

/// A save file as the game is about to find it.
class Heirloom {
public:
    explicit Heirloom(const fs::path& file) : bytes_(ReadFile(file)), entries_(EntriesOf(file)) {}

    /// Untouched under some name, or taken up: a start copies the save that it trusts to the backup. Play brings the
    /// copy up to date, so this looks into a copy of the folder after a start alone.
    bool SurvivesAStart(const GameOptions& options) const {
        const TemporaryFolder folder;
        fs::copy(options.saveDir, folder.Path());
        try {
            const World world;
            GameOptions start = options;
            start.saveDir = folder.Path();
            AssembleGame(start);
        } catch (const FatalError&) {
            // Refused, and told so.
        }
        return SurvivesIn(folder.Path());
    }

private:
    bool SurvivesIn(const fs::path& folder) const {
        const auto isUntouched = [&](const fs::path& file) { return ReadFile(file) == bytes_; };
        return std::ranges::any_of(FilesIn(folder), isUntouched) ||
               (entries_ && EntriesOf(folder / kBackup) == entries_);
    }

    std::string bytes_;
    std::optional<SaveEntries> entries_;
};

void PlayOrBeTold(const Playthrough& run) {
    bool hasStarted = false;
    try {
        run.Play([&] { hasStarted = true; });
        fmt::print("played on\n");
    } catch (const FatalError& refusal) {
        const std::string_view message = refusal.what();
        if (hasStarted || message.find(".csv") == std::string_view::npos) throw;
        fmt::print("refused: {}\n", message);
    }
}

}  // namespace

void Trials::MakeSoundSave(const fs::path& folder) {
    Playthrough::Quick(/*seed=*/1, folder, kMatchesInSoundSave - 1).Play();
    Playthrough::Quick(/*seed=*/2, folder, 1).Play();
}

void Trials::Damage(std::uint32_t seed, const fs::path& soundSave) {
    const TemporaryFolder save;
    const TemporaryFolder tables;
    Playthrough run = Playthrough::Quick(seed, save.Path(), /*matches=*/1);
    fs::copy(soundSave, save.Path());
    fs::copy(std::exchange(run.options.tables, tables.Path()), tables.Path());

    Vandal vandal(seed);
    Injure(vandal, run.options);
    const fs::path latest = save.Path() / (fs::exists(save.Path() / kSave) ? kSave : kBackup);
    const std::optional<Heirloom> progress = fs::exists(latest) ? std::optional<Heirloom>(latest) : std::nullopt;

    if (progress && !progress->SurvivesAStart(run.options)) throw PlaytestFailure("the save was destroyed");
    PlayOrBeTold(run);
}
