#include "engine/store/SaveStore.h"

#include <fmt/core.h>
#include <algorithm>

#include "engine/scene/World.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kSaveFile = "save.db";
constexpr const char* kBackupFile = "save.backup.db";

}  // namespace

SaveStore::SaveStore() {
    World::Current().At(FramePhase::Commit).Add(this, &SaveStore::Commit);
}

std::optional<std::string> SaveStore::Open(const fs::path& folder, const Check& check) {
    database_.reset();
    lock_.emplace(folder);
    entries_.clear();
    uncommitted_.clear();

    const fs::path file = folder / kSaveFile;
    try {
        auto notice = fs::exists(file) ? ReadOrRecover(folder, check) : RecoverMissing(folder, check);
        if (!fs::exists(file)) SaveDatabase::Create(file, entries_);
        if (!entries_.empty()) SaveDatabase::Create(folder / kBackupFile, entries_);
        database_.emplace(file);
        return notice;
    } catch (const std::exception&) {
        // Then no copy of the game writes here, and nothing should stay that reading made.
        for (const char* name : {kSaveFile, kBackupFile}) SaveDatabase::RemoveEmptyJournal(folder / name);
        throw;
    }
}

void SaveStore::Commit() {
    if (uncommitted_.empty()) return;
    if (database_) database_->Write(uncommitted_);
    uncommitted_.clear();
}

const std::string& SaveStore::JsonOf(std::string_view key) const {
    const auto entry = entries_.find(key);
    if (entry == entries_.end()) throw std::out_of_range(fmt::format("Nothing is saved under \"{}\"", key));
    return entry->second;
}

void SaveStore::Put(std::string_view key, std::string json) {
    std::string& stored = entries_[std::string(key)];
    if (stored == json) return;
    stored = json;
    uncommitted_[std::string(key)] = std::move(json);
}

void SaveStore::Read(const fs::path& file, const Check& check) {
    entries_ = SaveDatabase::Read(file);
    if (check) check(*this);
}

std::optional<std::string> SaveStore::ReadOrRecover(const fs::path& folder, const Check& check) {
    try {
        Read(folder / kSaveFile, check);
        return RefuseLessThanBackup(folder, check);
    } catch (const DamagedSave& damage) {
        return SetAside(folder, damage.what(), ReadBackup(folder / kBackupFile, check));
    } catch (const ForeignSave&) {
        if (!IsBackupSound(folder / kBackupFile, check)) throw;
        return SetAside(folder, "it names what the game's data lacks", /*isRestored=*/true);
    }
}

/// The game never removes a value, so a save that lacks one of its copy was damaged, unless the copy was.
std::optional<std::string> SaveStore::RefuseLessThanBackup(const fs::path& folder, const Check& check) {
    SaveEntries backup;
    try {
        backup = SaveDatabase::Read(folder / kBackupFile);
    } catch (const std::exception&) {
        return std::nullopt;  // There is no sound copy to be worth more than the save.
    }
    const auto missing =
        std::ranges::count_if(backup, [&](const auto& entry) { return !entries_.contains(entry.first); });
    if (missing == 0) return std::nullopt;

    SaveEntries save = std::move(entries_);
    if (!IsBackupSound(folder / kBackupFile, check)) {
        entries_ = std::move(save);
        return std::nullopt;
    }
    const std::string damage =
        save.empty() ? "it is empty" : fmt::format("it lacks {} of the values that the copy holds", missing);
    return SetAside(folder, damage, /*isRestored=*/true);
}

std::string SaveStore::SetAside(const fs::path& folder, std::string_view damage, bool isRestored) {
    const fs::path aside = SaveDatabase::MoveAside(folder / kSaveFile);
    return fmt::format("Your save was damaged ({}) and has been kept as {}; {}.", damage, aside.string(),
                       isRestored ? "the copy from the last good start was restored" : "a new save was started");
}

std::optional<std::string> SaveStore::RecoverMissing(const fs::path& folder, const Check& check) {
    // A new save would replace the copy at its second start.
    if (!ReadBackup(folder / kBackupFile, check)) return std::nullopt;
    return fmt::format(
        "Your save was missing; the copy from the last good start was restored. To start afresh, remove {}.",
        folder.string());
}

bool SaveStore::ReadBackup(const fs::path& backup, const Check& check) {
    if (fs::exists(backup)) {
        try {
            Read(backup, check);
            return true;
        } catch (const DamagedSave&) {
            SaveDatabase::MoveAside(backup);
        }
    }
    entries_.clear();
    return false;
}

/// Reads the copy and leaves it as it is, whatever the check says of it.
bool SaveStore::IsBackupSound(const fs::path& backup, const Check& check) {
    try {
        if (fs::exists(backup)) {
            Read(backup, check);
            return true;
        }
    } catch (const std::exception&) {
        // Then the save stays as it is, and the start ends with what was wrong with it.
    }
    entries_.clear();
    return false;
}
