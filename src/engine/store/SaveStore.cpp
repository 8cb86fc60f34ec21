#include "engine/store/SaveStore.h"

#include <fmt/core.h>
#include <algorithm>
#include <exception>
#include <fstream>

#include "engine/core/Log.h"
#include "engine/scene/World.h"
#include "engine/store/Files.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kSaveFile = "save.db";
constexpr const char* kBackupFile = "save.backup.db";
/// What the player has yet to read. It is written before a start changes anything, so that a kill cannot lose it.
constexpr const char* kNoticeFile = "save.notice.txt";

void WriteNotice(const fs::path& file, const std::string& notice) {
    const fs::path draft = fs::path(file) += ".draft";
    std::ofstream stream(draft, std::ios::binary | std::ios::trunc);
    stream << notice;
    stream.close();
    std::error_code failure;
    if (stream) fs::rename(draft, file, failure);
    if (!stream || failure) {
        fs::remove(draft, failure);
        throw FatalError(fmt::format("Cannot write {}: the disk may be full or the folder read-only", file.string()));
    }
}

}  // namespace

/// A file as the start finds it. Each is read, and checked, once.
struct SaveStore::Found {
    fs::path file;
    bool exists = false;
    std::optional<SaveContents> contents;  ///< When it was read and the check passed it.
    std::string damage;                    ///< Why it is no sound save.
    std::exception_ptr foreign;            ///< The check's `ForeignSave`: a sound save of other tables.
    fs::path aside;                        ///< Where a damaged one goes.

    bool IsDamaged() const { return !damage.empty(); }
    std::string Kept() const { return fmt::format("was damaged ({}) and has been kept as {}", damage, aside.string()); }
};

SaveStore::SaveStore() {
    World::Current().At(FramePhase::Commit).Add(this, &SaveStore::Commit);
}

std::optional<std::string> SaveStore::Open(const fs::path& folder, const Check& check) {
    keeper_.reset();
    database_.reset();
    SaveDatabase::RequireShortEnough(folder / kBackupFile);
    lock_.emplace(folder);
    folder_ = folder;
    check_ = check;
    entries_.clear();
    uncommitted_.clear();
    isCopyBehind_ = false;

    const fs::path file = folder / kSaveFile;
    try {
        auto notice = Recover();
        if (!fs::exists(file)) SaveDatabase::Create(file, entries_);
        database_.emplace(file);
        if (!entries_.empty()) {
            SaveDatabase::Create(folder / kBackupFile, entries_, database_->Commits(), SaveDatabase::Flush::kLeave);
        }
        keeper_.emplace(file, folder / kBackupFile);
        return notice;
    } catch (const std::exception&) {
        // Then no copy of the game writes here, and nothing should stay that reading made.
        database_.reset();
        for (const char* name : {kSaveFile, kBackupFile}) SaveDatabase::RemoveEmptyJournal(folder / name);
        throw;
    }
}

void SaveStore::NoticeShown() {
    if (!folder_.empty()) fs::remove(folder_ / kNoticeFile);
}

void SaveStore::WaitForCopy() {
    if (keeper_) keeper_->Finish();
}

void SaveStore::Commit() {
    if (keeper_) keeper_->ThrowFailure();
    if (!uncommitted_.empty()) {
        if (database_) database_->Write(uncommitted_);
        uncommitted_.clear();
        isCopyBehind_ = database_.has_value();
    } else if (std::exchange(isCopyBehind_, false)) {
        KeepCopy();
    }
}

/// So a kill leaves the journal little to lose, and a first session has a copy too. What the check refuses is a fault
/// of the game, and the copy keeps the last good state for the next start. Nothing is left to commit in this frame, so
/// the values are those of the last commit.
void SaveStore::KeepCopy() {
    try {
        if (check_) check_(*this);
    } catch (const std::exception& refusal) {
        Log::Error("The save's copy stays as it was, since the check refuses what the game saved: {}", refusal.what());
        keeper_->Hand(std::nullopt);
        return;
    }
    keeper_->Hand(SaveContents{.entries = entries_, .commits = database_->Commits()});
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

SaveStore::Found SaveStore::Find(const fs::path& file) {
    Found found{.file = file, .exists = fs::exists(file)};
    if (!found.exists) return found;
    try {
        SaveContents contents = SaveDatabase::ReadAll(file);
        entries_ = contents.entries;
        if (check_) check_(*this);
        found.contents = std::move(contents);
    } catch (const DamagedSave& damage) {
        found.damage = damage.what();
    } catch (const ForeignSave&) {
        found.foreign = std::current_exception();
    }
    return found;
}

/// The game never removes a value, and a copy is made of a save that was committed, so the save holds every value
/// and every commit of its copy unless it was damaged.
std::string SaveStore::DamageBeside(const SaveContents& save, const Found& copy) {
    if (save.entries.empty() && (copy.exists || save.commits > 0)) return "it is empty";
    if (!copy.contents) return {};
    const auto missing = std::ranges::count_if(copy.contents->entries,
                                               [&](const auto& entry) { return !save.entries.contains(entry.first); });
    if (missing > 0) return fmt::format("it lacks {} of the values that its copy holds", missing);
    return save.commits < copy.contents->commits ? "it is older than its copy" : "";
}

std::optional<std::string> SaveStore::Recover() {
    Found copy = Find(folder_ / kBackupFile);
    Found save = Find(folder_ / kSaveFile);
    if (save.contents) save.damage = DamageBeside(*save.contents, copy);
    if (save.foreign && !copy.contents) std::rethrow_exception(save.foreign);
    if (save.foreign) save.damage = "it names what the game's data lacks";
    const bool isSaveSound = save.contents && !save.IsDamaged();
    if (!isSaveSound && copy.foreign) std::rethrow_exception(copy.foreign);

    for (Found* found : {&save, &copy}) {
        if (found->IsDamaged()) found->aside = SaveDatabase::FreeNameBeside(found->file);
    }
    auto told = Tell(isSaveSound ? NoticeOfCopy(copy) : NoticeOfSave(save, copy, folder_));
    for (const Found* found : {&save, &copy}) {
        if (found->IsDamaged()) SaveDatabase::MoveAside(found->file, found->aside);
    }
    entries_ = isSaveSound ? save.contents->entries : copy.contents ? copy.contents->entries : SaveEntries{};
    if (!isSaveSound && copy.contents) SaveDatabase::Create(save.file, entries_, copy.contents->commits);
    return told;
}

std::string SaveStore::NoticeOfCopy(const Found& copy) {
    return copy.IsDamaged() ? "The copy of your save " + copy.Kept() + "; your save is sound." : "";
}

std::string SaveStore::NoticeOfSave(const Found& save, const Found& copy, const fs::path& folder) {
    if (!save.exists && !copy.exists) return "";  // A new player.
    const std::string start = save.exists ? "Your save " + save.Kept() : "Your save was missing";
    if (copy.contents) {
        return start + (save.exists ? "; its last good copy was restored."
                                    : fmt::format("; its last good copy was restored. To start afresh, remove {}.",
                                                  folder.string()));
    }
    if (copy.IsDamaged()) {
        return start + (save.exists ? "; its copy " : ", and its copy ") + copy.Kept() + "; a new save was started.";
    }
    return start + "; a new save was started.";
}

/// Adds the notice to those that the player has yet to read, and returns them all.
std::optional<std::string> SaveStore::Tell(const std::string& notice) const {
    const fs::path file = folder_ / kNoticeFile;
    std::string unread = ReadFile(file);
    if (!notice.empty() && unread.find(notice) == std::string::npos) {
        unread += (unread.empty() ? "" : "\n\n") + notice;
        WriteNotice(file, unread);
    }
    return unread.empty() ? std::nullopt : std::optional(unread);
}
