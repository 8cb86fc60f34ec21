#include "engine/store/SaveDatabase.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <SQLiteCpp/VariadicBind.h>
#include <fcntl.h>
#include <fmt/core.h>
#include <sqlite3.h>
#include <unistd.h>
#include <cerrno>
#include <tuple>

#include "engine/core/Errors.h"
#include "engine/store/SaveValue.h"

namespace fs = std::filesystem;

namespace {

/// Lets a tool that is looking into the save finish its query.
constexpr int kBusyTimeoutMs = 2000;

/// The files that SQLite keeps beside a database.
constexpr const char* kJournalSuffixes[] = {"-wal", "-shm", "-journal"};

/// Room for the pages of a commit, in bytes.
constexpr off_t kProbeBytes = 256 * 1024;

constexpr const char* kFullDisk =
    "the disk is full. Make room on it and start the game again: all that was saved until now is kept.";

/// The table as `BuildDatabase` makes it, column by column: name, type and place in the primary key.
constexpr std::tuple<const char*, const char*, int> kColumns[] = {{"key", "TEXT", 1}, {"value", "TEXT", 0}};

fs::path Suffixed(fs::path file, std::string_view suffix) {
    return file += suffix;
}

bool MeansFullDisk(int systemError) {
    return systemError == ENOSPC || systemError == EFBIG || systemError == EDQUOT;
}

/// Whether the folder could take the next few pages. SQLite mostly reports a full disk as a failure of the disk, and
/// the system's own error is gone by then.
bool IsFullBeside(const fs::path& file) {
    const fs::path probe = Suffixed(file, ".probe");
    const int descriptor = open(probe.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (descriptor < 0) return MeansFullDisk(errno);
    const int failure = posix_fallocate(descriptor, 0, kProbeBytes);
    close(descriptor);
    unlink(probe.c_str());
    return MeansFullDisk(failure);
}

std::string WriteFailure(const fs::path& file, const SQLite::Exception& error) {
    const int code = error.getErrorCode();
    const bool isFull = code == SQLITE_FULL || (code == SQLITE_IOERR && IsFullBeside(file));
    return isFull ? kFullDisk : error.what();
}

/// Runs `work`, and turns a failure of the disk or the database into a message for the player.
void Writing(const fs::path& file, const auto& work) {
    const auto fail = [&](std::string_view cause) {
        return FatalError(fmt::format("Cannot write the save {}: {}", file.string(), cause));
    };
    try {
        work();
    } catch (const SQLite::Exception& error) {
        throw fail(WriteFailure(file, error));
    } catch (const fs::filesystem_error& error) {
        throw fail(MeansFullDisk(error.code().value()) ? kFullDisk : error.code().message());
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

/// A table of another shape would take a key twice, or lose what its other columns hold.
void CheckSchema(SQLite::Database& database) {
    SQLite::Statement columns(database, "SELECT name, type, pk FROM pragma_table_info('save') ORDER BY cid");
    std::size_t count = 0;
    while (columns.executeStep()) {
        const bool isExpected = count < std::size(kColumns) &&
                                std::tuple(columns.getColumn(0).getString(), columns.getColumn(1).getString(),
                                           columns.getColumn(2).getInt()) == kColumns[count];
        if (!isExpected) throw DamagedSave("its table has columns that the game does not make");
        ++count;
    }
    if (count == 0) throw DamagedSave("it has no table of values");
    if (count != std::size(kColumns)) throw DamagedSave("its table lacks a column");
}

SaveEntries ReadEntries(SQLite::Database& database) {
    if (database.execAndGet("PRAGMA integrity_check(1)").getString() != "ok") {
        throw DamagedSave("the database is inconsistent");
    }
    CheckSchema(database);
    SaveEntries entries;
    SQLite::Statement read(database, "SELECT key, value FROM save");
    while (read.executeStep()) entries[read.getColumn(0).getString()] = read.getColumn(1).getString();
    return entries;
}

void BuildDatabase(SQLite::Database& database, const SaveEntries& entries) {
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
        // Even a reader needs room for the index of the journal.
        throw FatalError(fmt::format("Cannot read the save {}: {}", file.string(), WriteFailure(file, error)));
    }
}

void SaveDatabase::Create(const fs::path& file, const SaveEntries& entries) {
    const fs::path draft = Suffixed(file, ".new");
    const auto removeDraft = [&] {
        fs::remove(draft);
        RemoveJournals(draft);
    };
    std::unique_ptr<SQLite::Database> database;
    try {
        Writing(file, [&] {
            removeDraft();
            database = std::make_unique<SQLite::Database>(draft.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
            BuildDatabase(*database, entries);
            database.reset();
            RemoveJournals(file);
            fs::rename(draft, file);
        });
    } catch (const FatalError&) {
        database.reset();
        std::error_code ignored;
        fs::remove(draft, ignored);
        for (const char* suffix : kJournalSuffixes) fs::remove(Suffixed(draft, suffix), ignored);
        throw;
    }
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

void SaveDatabase::RemoveEmptyJournal(const fs::path& file) {
    std::error_code failure;
    const fs::path journal = Suffixed(file, "-wal");
    if (fs::exists(journal) && fs::file_size(journal, failure) != 0) return;
    fs::remove(journal, failure);
    fs::remove(Suffixed(file, "-shm"), failure);
}

SaveDatabase::SaveDatabase(fs::path file) : file_(std::move(file)) {
    Writing(file_, [&] {
        database_ = std::make_unique<SQLite::Database>(file_.string(), SQLite::OPEN_READWRITE, kBusyTimeoutMs);
        database_->exec("PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL");
    });
}

SaveDatabase::~SaveDatabase() = default;

void SaveDatabase::Write(const SaveEntries& entries) {
    if (!database_) throw FatalError(failure_);
    try {
        Writing(file_, [&] { WriteEntries(*database_, entries); });
    } catch (const FatalError& failure) {
        failure_ = failure.what();
        Close();
        throw;
    }
}

void SaveDatabase::Close() {
    database_.reset();
    // The index of the journal, which SQLite remakes. The journal itself may hold what was committed.
    std::error_code ignored;
    if (fs::exists(file_)) fs::remove(Suffixed(file_, "-shm"), ignored);
}
