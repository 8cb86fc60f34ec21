#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>

namespace SQLite {
class Database;
}

/// Key to JSON text.
using SaveEntries = std::map<std::string, std::string, std::less<>>;

/// All that a save file holds.
struct SaveContents {
    SaveEntries entries;
    /// How many commits made the file. A copy records the count of its save, so a save that went back is known: its
    /// count is below its copy's, whatever values it holds.
    int commits = 0;
};

/// One SQLite file with the table `save(key, value)`. A file that cannot be reached or written is a `FatalError`.
class SaveDatabase {
public:
    /// Reads the file without changing it. Throws `DamagedSave` when it is no sound save.
    static SaveContents ReadAll(const std::filesystem::path& file);
    static SaveEntries Read(const std::filesystem::path& file) { return ReadAll(file).entries; }

    /// Whether `Create` waits until the disk holds the file. A copy need not, and so costs a frame less: a kill leaves
    /// what the system was given, and a copy that a power cut spoils is known for damage while the save holds.
    enum class Flush { kWait, kLeave };

    /// Makes or replaces the file in one step, so that it never exists half written.
    static void Create(const std::filesystem::path& file, const SaveEntries& entries, int commits = 0,
                       Flush flush = Flush::kWait);

    /// Throws a `FatalError` when SQLite could not open the file, or the drafts and journals beside it, since their
    /// path would be too long for it.
    static void RequireShortEnough(const std::filesystem::path& file);

    /// A name beside the file that is not yet taken.
    static std::filesystem::path FreeNameBeside(const std::filesystem::path& file);

    /// Renames the file to `aside`, with a journal that holds anything. The journal's index, which SQLite remakes,
    /// goes.
    static void MoveAside(const std::filesystem::path& file, const std::filesystem::path& aside);

    /// A reader cannot remove the journal that it opened. This does, when it holds nothing and nobody has the file
    /// open.
    static void RemoveEmptyJournal(const std::filesystem::path& file);

    /// Opens an existing file for writing, or throws when it cannot be written.
    explicit SaveDatabase(std::filesystem::path file);
    ~SaveDatabase();

    /// All of the entries are on disk when this returns, and none of them when it throws. After a failure the file is
    /// closed, and every later write fails in the same way.
    void Write(const SaveEntries& entries);

    /// Moves what the journal holds into the database, so that a kill leaves little there to lose.
    void Checkpoint();

    /// The same through a connection of its own, which any one thread may use while another writes.
    static void Checkpoint(const std::filesystem::path& file);

    int Commits() const { return commits_; }

private:
    void Close();

    std::filesystem::path file_;
    std::string failure_;
    std::unique_ptr<SQLite::Database> database_;
    int commits_ = 0;
};
