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

/// The room that SQLite keeps in a database's path for the name of its journal.
constexpr std::string_view kJournalRoom = "-journal";

constexpr std::string_view kDraftSuffix = ".new";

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

/// Flushes the file, or the folder when it is one, to the disk.
void Sync(const fs::path& path) {
    const int descriptor = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    const bool isSynced = descriptor >= 0 && fsync(descriptor) == 0;
    const std::error_code failure(errno, std::generic_category());
    if (descriptor >= 0) close(descriptor);
    if (!isSynced) throw fs::filesystem_error("Cannot flush", path, failure);
}

/// The file that `Create` writes first and renames, so that the save never exists half written. It is gone when it
/// dies, as is one that a killed run left.
class Draft {
public:
    explicit Draft(const fs::path& file) : path_(Suffixed(file, kDraftSuffix)) { Remove(); }
    ~Draft() { Remove(); }
    Draft(const Draft&) = delete;
    Draft& operator=(const Draft&) = delete;

    const fs::path& Path() const { return path_; }

private:
    void Remove() const {
        std::error_code ignored;
        fs::remove(path_, ignored);
        for (const char* suffix : kJournalSuffixes) fs::remove(Suffixed(path_, suffix), ignored);
    }

    fs::path path_;
};

void WriteEntries(SQLite::Database& database, const SaveEntries& entries, int commits) {
    SQLite::Transaction transaction(database);
    SQLite::Statement write(database, "INSERT OR REPLACE INTO save(key, value) VALUES(?, ?)");
    for (const auto& [key, json] : entries) {
        SQLite::bind(write, key, json);
        write.exec();
        write.reset();
    }
    database.exec(fmt::format("PRAGMA user_version = {}", commits));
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

int CommitsOf(SQLite::Database& database) {
    return database.execAndGet("PRAGMA user_version").getInt();
}

SaveContents ReadContents(SQLite::Database& database) {
    if (database.execAndGet("PRAGMA integrity_check(1)").getString() != "ok") {
        throw DamagedSave("the database is inconsistent");
    }
    CheckSchema(database);
    SaveContents contents{.commits = CommitsOf(database)};
    SQLite::Statement read(database, "SELECT key, value FROM save");
    while (read.executeStep()) contents.entries[read.getColumn(0).getString()] = read.getColumn(1).getString();
    return contents;
}

/// The draft is thrown away if anything fails, so it needs no journal until it becomes the save. It is made a
/// database of the write-ahead journal before then: switching a save would need a journal, and a kill could leave
/// one that a reader cannot undo.
void BuildDatabase(const fs::path& file, const SaveEntries& entries, int commits) {
    SQLite::Database database(file.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
    database.exec("PRAGMA journal_mode=OFF; PRAGMA synchronous=OFF");
    database.exec("CREATE TABLE save(key TEXT PRIMARY KEY, value TEXT)");
    WriteEntries(database, entries, commits);
    database.exec("PRAGMA journal_mode=WAL");
}

/// Passive, so that neither a tool reading the save nor the game writing it is waited for: the journal keeps back
/// only what a reader may be reading and what was committed meanwhile.
void MoveJournal(SQLite::Database& database) {
    database.exec("PRAGMA wal_checkpoint(PASSIVE)");
}

/// As opposed to a fault of the machine, after which the same file may well be read.
bool MeansDamage(int errorCode) {
    return errorCode == SQLITE_CORRUPT || errorCode == SQLITE_NOTADB || errorCode == SQLITE_ERROR;
}

}  // namespace

SaveContents SaveDatabase::ReadAll(const fs::path& file) {
    if (fs::is_directory(file)) throw DamagedSave("it is a folder, not a file");
    if (fs::exists(file) && !fs::is_regular_file(file)) throw DamagedSave("it is no plain file");
    try {
        SQLite::Database database(file.string(), SQLite::OPEN_READONLY, kBusyTimeoutMs);
        return ReadContents(database);
    } catch (const SQLite::Exception& error) {
        if (MeansDamage(error.getErrorCode())) throw DamagedSave(error.what());
        // Even a reader needs room for the index of the journal.
        throw FatalError(fmt::format("Cannot read the save {}: {}", file.string(), WriteFailure(file, error)));
    }
}

void SaveDatabase::Create(const fs::path& file, const SaveEntries& entries, int commits, Flush flush) {
    const Draft draft(file);
    Writing(file, [&] {
        BuildDatabase(draft.Path(), entries, commits);
        if (flush == Flush::kWait) Sync(draft.Path());
        RemoveJournals(file);
        fs::rename(draft.Path(), file);
        if (flush == Flush::kWait) Sync(fs::absolute(file).parent_path());
    });
}

void SaveDatabase::RequireShortEnough(const fs::path& file) {
    const std::string path = fs::weakly_canonical(fs::absolute(file)).string();
    const std::size_t longest = sqlite3_vfs_find(nullptr)->mxPathname - kJournalRoom.size() - kDraftSuffix.size();
    if (path.size() <= longest) return;
    throw FatalError(fmt::format(
        "Cannot keep the save in {}: the path of its folder is too long, by {} bytes. Choose a folder with a "
        "shorter path, with --save-dir.",
        file.parent_path().string(), path.size() - longest));
}

fs::path SaveDatabase::FreeNameBeside(const fs::path& file) {
    for (int number = 1;; ++number) {
        fs::path name = Suffixed(file, fmt::format(".damaged-{}", number));
        if (!fs::exists(fs::symlink_status(name))) return name;
    }
}

void SaveDatabase::MoveAside(const fs::path& file, const fs::path& aside) {
    RemoveEmptyJournal(file);
    Writing(file, [&] {
        fs::remove(Suffixed(file, "-shm"));
        fs::rename(file, aside);
        for (const char* suffix : {"-wal", "-journal"}) {
            if (fs::exists(Suffixed(file, suffix))) fs::rename(Suffixed(file, suffix), Suffixed(aside, suffix));
        }
    });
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
        if (sqlite3_db_readonly(database_->getHandle(), "main") == 1) {
            database_.reset();
            throw FatalError(fmt::format("Cannot write the save {}: the file is read-only", file_.string()));
        }
        database_->exec("PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL");
        commits_ = CommitsOf(*database_);
    });
    Checkpoint();
}

void SaveDatabase::Checkpoint() {
    if (!database_) return;
    Writing(file_, [&] { MoveJournal(*database_); });
}

void SaveDatabase::Checkpoint(const fs::path& file) {
    Writing(file, [&] {
        SQLite::Database database(file.string(), SQLite::OPEN_READWRITE, kBusyTimeoutMs);
        database.exec("PRAGMA synchronous=FULL");
        MoveJournal(database);
    });
}

SaveDatabase::~SaveDatabase() = default;

void SaveDatabase::Write(const SaveEntries& entries) {
    if (!database_) throw FatalError(failure_);
    try {
        Writing(file_, [&] { WriteEntries(*database_, entries, commits_ + 1); });
        ++commits_;
    } catch (const FatalError& failure) {
        failure_ = failure.what();
        Close();
        throw;
    }
}

void SaveDatabase::Close() {
    database_.reset();
    // The journal may hold what was committed, unless it is empty; SQLite remakes its index.
    std::error_code ignored;
    if (!fs::exists(file_)) return;
    RemoveEmptyJournal(file_);
    fs::remove(Suffixed(file_, "-shm"), ignored);
}
