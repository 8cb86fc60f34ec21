#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/store/CopyKeeper.h"
#include "engine/store/FolderLock.h"
#include "engine/store/SaveCodec.h"
#include "engine/store/SaveDatabase.h"

/// Typed values under text keys: `Service<SaveStore>()`. A saved value can be loaded at once, and all that one frame
/// saved reaches the disk together, before the frame is shown. Until `Open` the values live in memory only.
class SaveStore {
public:
    /// Loads whatever the game will load, so that a value of the wrong type shows before the save is trusted.
    /// It may throw `DamagedSave` itself, or `ForeignSave`, which is damage when the copy passes. Any other exception
    /// leaves `Open`, and the save stays as it is.
    using Check = std::function<void(const SaveStore&)>;

    SaveStore();

    /// Takes up the save in `folder`, and keeps a copy of it beside. A damaged save is set aside and the copy takes
    /// its place, as it does a missing save's; without a sound copy a new save starts. A damaged copy is set aside
    /// too, never written over. Damage is a file that cannot be read, a value that `check` refuses, no values while a
    /// copy exists, fewer values or fewer commits than the copy (a save that went back, as when its journal was
    /// lost). Returns what the player must be told, and returns it again at every start until `NoticeShown`.
    std::optional<std::string> Open(const std::filesystem::path& folder, const Check& check = {});

    /// The player has read what `Open` returned.
    void NoticeShown();

    bool KeyExists(std::string_view key) const { return entries_.contains(key); }

    /// Throws `DamagedSave` when the value is no `T`, and `std::out_of_range` when there is none.
    template <class T>
    T Load(std::string_view key) const {
        try {
            return SaveCodec<T>::Decode(SaveValue::FromJson(JsonOf(key)));
        } catch (const DamagedSave& damage) {
            throw DamagedSave("\"" + std::string(key) + "\": " + damage.what());
        }
    }

    template <class T>
    T Load(std::string_view key, T whenAbsent) const {
        return KeyExists(key) ? Load<T>(key) : whenAbsent;
    }

    template <class T>
    void Save(std::string_view key, const T& value) {
        Put(key, SaveCodec<T>::Encode(value).ToJson());
    }

    /// Writes what was saved since the last commit, all or nothing. The frame loop calls it. The first frame that
    /// saves nothing after some that did runs the check, and if it passes has the journal moved into the database and
    /// the copy brought up to date on a thread of the store's own, which waits for the disk in the frame's stead.
    /// On a quiet disk a commit costs about 0.5 ms.
    void Commit();

    /// Returns once the journal's move and the copy that frames asked for are done. `Open` and the store's end wait
    /// by themselves; whatever else reads the files while the store is open waits with this.
    void WaitForCopy();

private:
    struct Found;

    const std::string& JsonOf(std::string_view key) const;
    void Put(std::string_view key, std::string json);
    void KeepCopy();
    std::optional<std::string> Recover();
    Found Find(const std::filesystem::path& file);
    static std::string DamageBeside(const SaveContents& save, const Found& copy);
    std::optional<std::string> Tell(const std::string& notice) const;
    static std::string NoticeOfCopy(const Found& copy);
    static std::string NoticeOfSave(const Found& save, const Found& copy, const std::filesystem::path& folder);

    std::filesystem::path folder_;
    Check check_;
    SaveEntries entries_;
    SaveEntries uncommitted_;
    bool isCopyBehind_ = false;
    std::optional<FolderLock> lock_;
    std::optional<SaveDatabase> database_;
    /// Last, so that it finishes before the save closes and the folder is let go.
    std::optional<CopyKeeper> keeper_;
};
