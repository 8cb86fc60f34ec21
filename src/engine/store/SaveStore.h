#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/store/FolderLock.h"
#include "engine/store/SaveCodec.h"
#include "engine/store/SaveDatabase.h"

/// Typed values under text keys: `Service<SaveStore>()`. A saved value can be loaded at once, and all that one frame
/// saved reaches the disk together, before the frame is shown. Until `Open` the values live in memory only.
class SaveStore {
public:
    /// Loads whatever the game will load, so that a value of the wrong type shows before the save is trusted.
    /// It may throw `DamagedSave` itself, or `ForeignSave`, which is damage when the copy from the last good start
    /// passes. Any other exception leaves `Open`, and the save stays as it is.
    using Check = std::function<void(const SaveStore&)>;

    SaveStore();

    /// Takes up the save in `folder` and keeps a copy of it. A damaged save, or one that lacks a value of the copy, is
    /// moved aside. It, or a missing one, is
    /// replaced by the copy from the last good start; the result is then one line that tells the player so.
    std::optional<std::string> Open(const std::filesystem::path& folder, const Check& check = {});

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

    /// Writes what was saved since the last commit, all or nothing. The frame loop calls it.
    void Commit();

private:
    const std::string& JsonOf(std::string_view key) const;
    void Put(std::string_view key, std::string json);
    void Read(const std::filesystem::path& file, const Check& check);
    std::optional<std::string> ReadOrRecover(const std::filesystem::path& folder, const Check& check);
    std::optional<std::string> RecoverMissing(const std::filesystem::path& folder, const Check& check);
    bool ReadBackup(const std::filesystem::path& backup, const Check& check);
    bool IsBackupSound(const std::filesystem::path& backup, const Check& check);
    std::optional<std::string> RefuseLessThanBackup(const std::filesystem::path& folder, const Check& check);
    static std::string SetAside(const std::filesystem::path& folder, std::string_view damage, bool isRestored);

    SaveEntries entries_;
    SaveEntries uncommitted_;
    std::optional<FolderLock> lock_;
    std::optional<SaveDatabase> database_;
};
