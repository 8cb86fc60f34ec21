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

/// One SQLite file with the table `save(key, value)`. A file that cannot be reached or written is a `FatalError`.
class SaveDatabase {
public:
    /// Reads the file without changing it. Throws `DamagedSave` when it is no sound save.
    static SaveEntries Read(const std::filesystem::path& file);

    /// Makes or replaces the file in one step, so that it never exists half written.
    static void Create(const std::filesystem::path& file, const SaveEntries& entries);

    /// Renames the file, with its journal, to a name that is not yet taken, and returns that name.
    static std::filesystem::path MoveAside(const std::filesystem::path& file);

    /// A reader cannot remove the journal that it opened. This does, when it holds nothing and nobody has the file
    /// open.
    static void RemoveEmptyJournal(const std::filesystem::path& file);

    /// Opens an existing file for writing.
    explicit SaveDatabase(std::filesystem::path file);
    ~SaveDatabase();

    /// All of the entries are on disk when this returns, and none of them when it throws. After a failure the file is
    /// closed, and every later write fails in the same way.
    void Write(const SaveEntries& entries);

private:
    void Close();

    std::filesystem::path file_;
    std::string failure_;
    std::unique_ptr<SQLite::Database> database_;
};
