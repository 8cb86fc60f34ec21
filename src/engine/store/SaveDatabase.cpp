#include "engine/store/SaveDatabase.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <SQLiteCpp/VariadicBind.h>
#include <fmt/core.h>
#include <sqlite3.h>

#include "engine/core/Errors.h"
#include "engine/store/SaveValue.h"

namespace fs = std::filesystem;

namespace {

/// Lets a tool that is looking into the save finish its query.
constexpr int kBusyTimeoutMs = 2000;

/// The files that SQLite keeps beside a database.
constexpr const char* kJournalSuffixes[] = {"-wal", "-shm", "-journal"};

fs::path Suffixed(fs::path file, std::string_view suffix) {
    return file += suffix;
}

/// Runs `work`, and turns a failure of the disk or the database into a message for the player.
void Writing(const fs::path& file, const auto& work) {
    try {
        work();
    } catch (const SQLite::Exception& error) {
        throw FatalError(fmt::format("Cannot write the save {}: {}", file.string(), error.what()));
    } catch (const fs::filesystem_error& error) {
        throw FatalError(fmt::format("Cannot write the save {}: {}", file.string(), error.code().message()));
    }
}

void RemoveJournals(const fs::path& file) {
    for (const char* suffix : kJournalSuffixes) fs::remove(Suffixed(file, suffix));
}

void WriteEntries(SQLite::Database& database, const SaveEntries& entries) {
    SQLite::Transaction transaction(database);
    SQLite::Statement write(database, "INSERT OR REPLACE INTO save(key, value) VALUES(?, ?)");
    for (const auto& [key, json] : entries) {
        SQLite::bind(write, key, json);
        write.exec();
        write.reset();
    }
    transaction.commit();
}

SaveEntries ReadEntries(SQLite::Database& database) {
    if (database.execAndGet("PRAGMA integrity_check(1)").getString() != "ok") {
        throw DamagedSave("the database is inconsistent");
    }
    SaveEntries entries;
    SQLite::Statement read(database, "SELECT key, value FROM save");
    while (read.executeStep()) entries[read.getColumn(0).getString()] = read.getColumn(1).getString();
    return entries;
}

void BuildDatabase(const fs::path& file, const SaveEntries& entries) {
    SQLite::Database database(file.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
    database.exec("CREATE TABLE save(key TEXT PRIMARY KEY, value TEXT)");
    WriteEntries(database, entries);
    database.exec("PRAGMA journal_mode=WAL");
}

/// As opposed to a fault of the machine, after which the same file may well be read.
bool MeansDamage(int errorCode) {
    return errorCode == SQLITE_CORRUPT || errorCode == SQLITE_NOTADB || errorCode == SQLITE_ERROR;
}

fs::path FreeNameBeside(const fs::path& file) {
    for (int number = 1;; ++number) {
        fs::path name = Suffixed(file, fmt::format(".damaged-{}", number));
        if (!fs::exists(name)) return name;
    }
}

}  // namespace

SaveEntries SaveDatabase::Read(const fs::path& file) {
    try {
        SQLite::Database database(file.string(), SQLite::OPEN_READONLY, kBusyTimeoutMs);
        return ReadEntries(database);
    } catch (const SQLite::Exception& error) {
        if (MeansDamage(error.getErrorCode())) throw DamagedSave(error.what());
        throw FatalError(fmt::format("Cannot read the save {}: {}", file.string(), error.what()));
    }
}

void SaveDatabase::Create(const fs::path& file, const SaveEntries& entries) {
    Writing(file, [&] {
        const fs::path draft = Suffixed(file, ".new");
        fs::remove(draft);
        RemoveJournals(draft);
        BuildDatabase(draft, entries);
        RemoveJournals(file);
        fs::rename(draft, file);
    });
}

fs::path SaveDatabase::MoveAside(const fs::path& file) {
    fs::path aside;
    Writing(file, [&] {
        aside = FreeNameBeside(file);
        fs::rename(file, aside);
        for (const char* suffix : kJournalSuffixes) {
            if (fs::exists(Suffixed(file, suffix))) fs::rename(Suffixed(file, suffix), Suffixed(aside, suffix));
        }
    });
    return aside;
}

SaveDatabase::SaveDatabase(fs::path file) : file_(std::move(file)) {
    Writing(file_, [&] {
        database_ = std::make_unique<SQLite::Database>(file_.string(), SQLite::OPEN_READWRITE, kBusyTimeoutMs);
        database_->exec("PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL");
    });
}

SaveDatabase::~SaveDatabase() = default;

void SaveDatabase::Write(const SaveEntries& entries) {
    Writing(file_, [&] { WriteEntries(*database_, entries); });
}
