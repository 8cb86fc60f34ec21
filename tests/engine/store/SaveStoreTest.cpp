/*
 * Checks that a save survives restarts, damage, full disks, read-only files and kills, using real
 * SQLite files in a temporary folder. A test usually plays a few sessions through the fixture,
 * harms the files between them, and opens the store again. Open then returns nothing, returns a
 * notice for the player, or throws a fatal error, and the test compares that with the values and
 * files left behind. A frame's saves are committed by Step, and a following frame brings the copy
 * up to date, so the number of steps decides what the save and its copy hold. The kill tests do
 * their work in a forked process.
 */
#include "engine/store/SaveStore.h"

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <csignal>
#include <random>
#include <thread>

#include <SQLiteCpp/SQLiteCpp.h>
#include <sqlite3.h>

#include "engine/core/OrderedMap.h"
#include "engine/store/Files.h"
#include "engine/store/TemporaryFolder.h"
#include "support/EngineTest.h"
#include "support/FatalMatcher.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using testing::HasSubstr;
using testing::Optional;

struct Hero {
    std::string name;
    float power = 0;
    bool isNew = false;
    Vec3 place;

    // The codec calls this with its own visitor; the names given here become the keys of the JSON
    // object.
    void Fields(auto& field) {
        field("name", name);
        field("power", power);
        field("isNew", isNew);
        field("place", place);
    }
    bool operator==(const Hero&) const = default;
};

using Heroes = OrderedMap<int, Hero>;

class SaveStoreTest : public EngineTest {
protected:
    /// The store's thread ends before the folder goes.
    ~SaveStoreTest() override { world.reset(); }

    static SaveStore& Store() { return Service<SaveStore>(); }
    static int Gold() { return Store().Load("Gold", 0); }

    // Ends the session and opens the same folder in a new one. The check loads Gold as an int, so
    // a value of another type fails the opening instead of a later load. The result is the notice,
    // or nothing when all went well.
    std::optional<std::string> Restart() {
        RestartWorld();
        return Store().Open(folder.Path(), [](const SaveStore& store) { store.Load("Gold", 0); });
    }

    /// Leaves 20 gold in the save, 10 in the copy from the last start, and 5 in `olderSave`, the save's file from
    /// before.
    void PlayThrice() {
        for (const int gold : {5, 10, 20}) {
            Restart();
            Store().Save("Gold", gold);
            // One step commits the value but does not bring the copy up to it. The third session
            // therefore ends with 20 in the save and with the 10 found at its start in the copy.
            Step();
            // The store must be closed before the file is read, or part of the save could still
            // lie in the journal.
            RestartWorld();
            if (gold == 5) olderSave = ReadFile(file);
        }
    }

    /// Ends the run as a kill does: the files stay as they are, journals and all. A kill stops the store's thread
    /// too, where a copy of the files would not.
    void Kill() {
        Store().WaitForCopy();
        const TemporaryFolder left;
        // The files are taken before the world goes, because a normal close would tidy up the
        // journals that a kill leaves.
        fs::copy(folder.Path(), left.Path(), fs::copy_options::recursive);
        reader.reset();
        RestartWorld();
        fs::remove_all(folder.Path());
        // remove_all also took the folder itself; copying a directory to a path that does not
        // exist creates it.
        fs::copy(left.Path(), folder.Path());
    }

    TemporaryFolder folder;
    const fs::path file = folder.Path() / "save.db";
    const fs::path backup = folder.Path() / "save.backup.db";
    std::string olderSave;
    /// A tool that looks into the save, and so keeps the game from moving the journal's commits into it.
    std::optional<SQLite::Database> reader;
};

std::vector<std::string> FilesIn(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename());
    return names;
}

TEST_F(SaveStoreTest, ValuesOfEveryShapeSurviveARestartAndMapsKeepTheirOrder) {
    // The keys 9, -2, 10 are sorted neither as numbers nor as text, so they come back equal only
    // if insertion order is kept. The name holds quotes, SQL and a character outside ASCII.
    const Heroes heroes{{9, {"'); DROP TABLE save; \"龙", 0.1F, true, {1, 2, 3}}}, {-2, {}}, {10, {"b"}}};
    const std::chrono::sys_seconds moment(1'700'000'123s);
    const std::array level{3, 1};
    EXPECT_EQ(Restart(), std::nullopt);
    Store().Save("Heroes", heroes);
    Store().Save("Moment", moment);
    Store().Save("Level", level);
    Step();

    EXPECT_EQ(Restart(), std::nullopt);
    EXPECT_EQ(Store().Load<Heroes>("Heroes"), heroes);
    EXPECT_EQ(Store().Load<std::chrono::sys_seconds>("Moment"), moment);
    EXPECT_EQ(Store().Load("Level", std::array{0, 0}), level);
    EXPECT_FALSE(Store().KeyExists("Absent"));
    EXPECT_EQ(Store().Load("Absent", 7), 7);
    EXPECT_THAT(SaveDatabase::Read(file).at("Heroes"), testing::StartsWith(R"({"9":{"name":)"));
}

TEST_F(SaveStoreTest, ASaveShowsAtOnceButReachesTheDiskWithItsFrame) {
    Restart();
    Store().Save("Gold", 5);
    EXPECT_EQ(Gold(), 5);
    // Loads see the new value from memory while the file has no row until the step commits it.
    EXPECT_TRUE(SaveDatabase::Read(file).empty());
    Step();
    EXPECT_EQ(SaveDatabase::Read(file).at("Gold"), "5");
}

template <class T>
void ExpectRefused(const std::vector<std::string>& texts) {
    for (const std::string& json : texts) {
        // The message is cut to 40 characters because one of the texts is 200,000 long.
        EXPECT_THROW(SaveCodec<T>::Decode(SaveValue::FromJson(json)), DamagedSave) << json.substr(0, 40);
    }
}

TEST_F(SaveStoreTest, AValueOfAnotherTypeOrShapeIsRefused) {
    // The last two are one past the largest int and the largest unsigned 64-bit number, which a
    // careless narrowing would turn into a negative int.
    ExpectRefused<int>({"", "null", "1.5", "\"1\"", "true", "2147483648", "18446744073709551615"});
    ExpectRefused<float>({"1e300", "[]"});
    // The deeply nested text must be refused without the parser running out of stack.
    ExpectRefused<std::array<int, 2>>({"[1]", "[1,2,3]", std::string(100'000, '[') + std::string(100'000, ']')});
    // A hero that lacks some of its fields is refused, not filled with defaults.
    ExpectRefused<Heroes>({"[]", R"({"1":{"name":"a"}})"});
    ExpectRefused<OrderedMap<int, int>>({R"({"one":1})"});
    ExpectRefused<std::chrono::sys_seconds>({"\"yesterday\""});
    // JSON has no NaN, so the value is turned away when it is saved, before it could spoil the
    // file.
    EXPECT_THROW(Store().Save("Power", NAN), std::invalid_argument);
}

/// Replaces the save with a database that holds 20 gold in the table that `schema` makes.
void WriteTable(const fs::path& file, const std::string& schema) {
    fs::remove(file);
    SQLite::Database database(file.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
    database.exec(schema);
    // The row itself is good under each schema used here, which leaves the columns as the reason
    // for refusal.
    database.exec("INSERT INTO save(key, value) VALUES('Gold', '20')");
}

TEST_F(SaveStoreTest, ADamagedSaveIsKeptAsideAndTheLastGoodStartComesBack) {
    const struct {
        const char* name;
        std::function<void()> damage;
        // A fragment of the notice that names the cause, so a case cannot pass because another
        // check caught it.
        const char* told;
    } damages[] = {
        {"no database", [&] { WriteFile(file, "these are not the pages of a database"); }, "(file is not a database)"},
        {"half a file", [&] { fs::resize_file(file, fs::file_size(file) / 2); }, "damaged"},
        {"an empty file", [&] { fs::resize_file(file, 0); }, "(it has no table of values)"},
        {"a value of another type",
         [&] {
             // The database stays sound and the text is valid JSON; only loading it as an int
             // shows the damage.
             SaveDatabase(file).Write({{"Gold", "\"plenty\""}});
         },
         "\"Gold\": expected"},
        {"a table without rows", [&] { SaveDatabase::Create(file, {}); }, "(it is empty)"},
        {"a value fewer than the copy",
         [&] {
             // This file is sound too, and is found out by comparison with the copy, which has the
             // Gold that it lacks.
             SaveDatabase::Create(file, {{"Other", "1"}});
         },
         "(it lacks 1 of"},
        {"a table without its key", [&] { WriteTable(file, "CREATE TABLE save(key TEXT, value TEXT)"); },
         "(its table has columns that the game does not make)"},
        {"a table with another column",
         [&] { WriteTable(file, "CREATE TABLE save(key TEXT PRIMARY KEY, value TEXT, note TEXT)"); },
         "(its table has columns"},
        {"a table without its values", [&] { WriteTable(file, "CREATE TABLE save(key TEXT PRIMARY KEY, value BLOB)"); },
         "(its table has columns"},
        {"a file of the save from before its copy", [&] { WriteFile(file, olderSave); }, "(it is older than its copy"},
        {"a folder in its place",
         [&] {
             fs::remove(file);
             // The inner folder makes the directory non-empty, so it can be moved aside but not
             // simply removed as a file or an empty folder.
             fs::create_directories(file / "photos");
         },
         "(it is a folder"},
    };
    int number = 0;
    for (const auto& [name, damage, told] : damages) {
        // The cases share one folder and what was set aside stays there, so the number grows with
        // each case: damaged-1, damaged-2 and so on.
        const std::string aside = "save.db.damaged-" + std::to_string(++number);
        SCOPED_TRACE(name);
        PlayThrice();
        damage();
        const std::string damaged = fs::is_directory(file) ? "a folder" : ReadFile(file);

        EXPECT_THAT(Restart(), Optional(AllOf(HasSubstr(told), HasSubstr(aside), HasSubstr("restored"))));
        EXPECT_EQ(Gold(), 10);
        const fs::path kept = folder.Path() / aside;
        EXPECT_EQ(fs::is_directory(kept) ? "a folder" : ReadFile(kept), damaged);
        // A journal or other side file named after the damaged one would show up as a name that
        // goes on with "-".
        EXPECT_THAT(FilesIn(folder.Path()), Each(Not(testing::StartsWith(aside + "-"))));
        EXPECT_EQ(SaveDatabase::Read(file).at("Gold"), "10");
        EXPECT_EQ(SaveDatabase::Read(folder.Path() / "save.backup.db").at("Gold"), "10");
        // Until this call the next start would return the same notice again, and the expectation
        // below would fail.
        Store().NoticeShown();
        EXPECT_EQ(Restart(), std::nullopt);
        EXPECT_EQ(Gold(), 10);
    }
}

TEST_F(SaveStoreTest, AKilledSessionsDamagedJournalLeavesAtLeastTheCopyAndSaysSo) {
    Restart();
    Store().Save("Gold", 3);
    Step();
    RestartWorld();
    reader.emplace(file.string());
    reader->exec("BEGIN");
    // BEGIN alone takes no lock in SQLite. The first read fixes the reader's snapshot, and from
    // then on later commits have to stay in the journal.
    reader->execAndGet("SELECT count(*) FROM save");
    for (const int gold : {5, 6}) {
        Restart();
        Store().Save("Gold", gold);
        Step();
    }
    Kill();
    // With the commits of 5 and 6 cut off, the database file falls back to 3, which is older than
    // its copy.
    fs::resize_file(folder.Path() / "save.db-wal", 1000);

    EXPECT_THAT(Restart(), Optional(AllOf(HasSubstr("older than its copy"), HasSubstr("restored"))));
    // The copy may have been made from either of the last two commits, so 5 and 6 are both right.
    EXPECT_GE(Gold(), 5);
    RestartWorld();
    EXPECT_GE(std::stoi(SaveDatabase::Read(backup).at("Gold")), 5);
}

TEST_F(SaveStoreTest, TheFrameAfterACommitMovesItIntoTheDatabaseSoThatAKillLeavesLittleInTheJournal) {
    Restart();
    Store().Save("Gold", 5);
    // The first step commits into the journal and the second moves the commit into the database
    // file.
    Step(2);
    Store().WaitForCopy();
    const TemporaryFolder alone;
    // Copied without its journal, the file shows what it holds by itself.
    fs::copy_file(file, alone.Path() / "save.db");
    EXPECT_EQ(SaveDatabase::Read(alone.Path() / "save.db").at("Gold"), "5");
}

TEST_F(SaveStoreTest, TheCopyFollowsTheLastGoodFrameThatSaved) {
    const auto refuseDebts = [](const SaveStore& store) {
        if (store.Load("Gold", 0) < 0) throw DamagedSave("a debt");
    };
    Store().Open(folder.Path(), refuseDebts);
    Store().Save("Gold", 300);
    Step(2);
    // The check given to Open also judges what goes into the copy. The save takes the -1, while
    // the copy stays at 300 and an error is logged.
    Store().Save("Gold", -1);
    Step(2);
    EXPECT_TRUE(TakeError("The save's copy stays as it was"));
    RestartWorld();
    WriteFile(file, "damaged");

    EXPECT_THAT(Store().Open(folder.Path(), refuseDebts), Optional(HasSubstr("restored")));
    EXPECT_EQ(Gold(), 300);
}

TEST_F(SaveStoreTest, WithoutASoundCopyBothAreKeptAsideAndANewSaveIsStarted) {
    const struct {
        const char* name;
        std::function<void()> damage;
        const char* told;
        std::vector<std::string> asides;
    } damages[] = {
        {"a missing save and a damaged copy",
         [&] {
             fs::remove(file);
             WriteFile(backup, "damaged");
         },
         "missing",
         {"save.backup.db.damaged-1"}},
        {"a save without rows and a cut copy",
         [&] {
             SaveDatabase::Create(file, {});
             // SQLite's page sizes are powers of two from 512 up, and 6000 is a multiple of none,
             // so the cut falls inside a page.
             fs::resize_file(backup, 6000);
         },
         "(it is empty)",
         {"save.db.damaged-1", "save.backup.db.damaged-1"}},
    };
    for (const auto& [name, damage, told, asides] : damages) {
        SCOPED_TRACE(name);
        // A clean folder lets the numbers of the files set aside start at 1 again for each case.
        fs::remove_all(folder.Path());
        PlayThrice();
        damage();
        std::vector<std::string> damaged;
        for (const char* kept : {"save.db", "save.backup.db"}) damaged.push_back(ReadFile(folder.Path() / kept));

        const auto notice = Restart();
        EXPECT_THAT(notice, Optional(AllOf(HasSubstr(told), HasSubstr("a new save"))));
        for (const std::string& aside : asides) EXPECT_THAT(notice, Optional(HasSubstr(aside)));
        EXPECT_FALSE(Store().KeyExists("Gold"));
        Store().Save("Gold", 1);
        Step(2);
        // One more session with a new save must leave the files set aside as they were.
        Restart();
        for (const std::string& aside : asides) {
            // The contents were collected as save first, copy second; "save.backup.db" does not
            // start with "save.db".
            const std::string& before = damaged[aside.starts_with("save.db") ? 0 : 1];
            EXPECT_EQ(ReadFile(folder.Path() / aside), before);
        }
    }
}

TEST_F(SaveStoreTest, TheNoticeComesBackUntilItHasBeenShown) {
    PlayThrice();
    WriteFile(file, "damaged");
    const auto notice = Restart();
    ASSERT_THAT(notice, Optional(HasSubstr("restored")));
    // The damaged file is already replaced by now, so the notice itself must have been stored.
    EXPECT_EQ(Restart(), notice);
    Store().NoticeShown();
    EXPECT_EQ(Restart(), std::nullopt);
}

TEST_F(SaveStoreTest, AFolderWithAPathTooLongForTheDatabaseIsRefusedBeforeAnythingIsWritten) {
    // The longest that a database's file or journal may have, and the longest name that the store gives one.
    const std::size_t longest =
        sqlite3_vfs_find(nullptr)->mxPathname - std::string_view("/save.backup.db.new-journal").size();
    fs::path deep = folder.Path();
    while (deep.string().size() < longest) {
        // The 1 is for the slash: with 50 characters to go, a slash and 49 letters fill them
        // exactly. Parts stay at 100 or less because a single name has a limit of its own.
        deep /= std::string(std::min<std::size_t>(100, longest - deep.string().size() - 1), 'd');
    }
    ASSERT_EQ(deep.string().size(), longest);
    // Several starts are needed for the copy, and with it the longest file names, to come into use
    // at this depth.
    for (int start = 0; start < 3; ++start) {
        RestartWorld();
        EXPECT_EQ(Store().Open(deep), std::nullopt);
        Store().Save("Gold", start);
        Step(2);
    }
    RestartWorld();
    const fs::path deeper = deep.parent_path() / (deep.filename().string() + "e");
    EXPECT_THAT([&] { Store().Open(deeper); }, IsFatal("too long"));
    EXPECT_FALSE(fs::exists(deeper));

    // SQLite opens the folder that a link points to.
    fs::create_directory(deeper);
    // The link's own path is short, so the length has to be measured on the folder it leads to.
    fs::create_directory_symlink(deeper, folder.Path() / "short");
    EXPECT_THAT([&] { Store().Open(folder.Path() / "short"); }, IsFatal("too long"));
    EXPECT_TRUE(fs::is_empty(deeper));
}

TEST_F(SaveStoreTest, ANewPlayerWhoseFirstFrameWasNotSavedStartsAfresh) {
    Restart();
    // The first session ended before a step, so it left no values. That must not be taken for a
    // lost save.
    RestartWorld();
    EXPECT_EQ(Restart(), std::nullopt);
    EXPECT_FALSE(Store().KeyExists("Gold"));
}

TEST_F(SaveStoreTest, AMissingSaveComesBackFromItsCopy) {
    PlayThrice();
    fs::remove(file);
    EXPECT_THAT(Restart(), Optional(HasSubstr("missing")));
    EXPECT_EQ(Gold(), 10);
}

TEST_F(SaveStoreTest, WithoutAGoodCopyANewSaveIsStarted) {
    PlayThrice();
    WriteFile(file, "damaged");
    // An empty list is valid JSON in a sound database, so the copy fails only when the check loads
    // Gold as an int.
    SaveDatabase(folder.Path() / "save.backup.db").Write({{"Gold", "[]"}});
    EXPECT_THAT(Restart(), Optional(HasSubstr("a new save")));
    EXPECT_FALSE(Store().KeyExists("Gold"));
}

TEST_F(SaveStoreTest, ASaveThatTheCheckRefusesStaysAsItIs) {
    PlayThrice();
    const std::string before = ReadFile(file);
    // A fatal error from the check is not taken as damage: it reaches the caller, and neither the
    // save nor the copy is touched.
    const auto refuse = [](const SaveStore&) { throw FatalError("unknown card"); };
    EXPECT_THAT([&] { Store().Open(folder.Path(), refuse); }, IsFatal("unknown card"));
    EXPECT_EQ(ReadFile(file), before);
    EXPECT_EQ(SaveDatabase::Read(folder.Path() / "save.backup.db").at("Gold"), "10");
}

TEST_F(SaveStoreTest, ASaveThatNamesWhatTheDataLacksIsDamageWhenItsCopyDoesNot) {
    PlayThrice();
    const std::string before = ReadFile(file);
    const auto knowsTen = [](const SaveStore& store) {
        // The save's 20 is refused but the copy's 10 passes, which shows that the data is fine and
        // the save is not.
        if (store.Load("Gold", 0) > 10) throw ForeignSave("no such gold");
    };
    EXPECT_THAT(Store().Open(folder.Path(), knowsTen), Optional(AllOf(HasSubstr("damaged"), HasSubstr("restored"))));
    EXPECT_EQ(Gold(), 10);
    EXPECT_EQ(ReadFile(folder.Path() / "save.db.damaged-1"), before);

    RestartWorld();
    // When the copy is refused as well, the data is at fault, so the start ends and both files
    // stay.
    const auto knowsNone = [](const SaveStore&) { throw ForeignSave("no such gold"); };
    EXPECT_THAT([&] { Store().Open(folder.Path(), knowsNone); }, IsFatal("no such gold"));
    EXPECT_EQ(SaveDatabase::Read(file).at("Gold"), "10");
}

TEST_F(SaveStoreTest, AFolderThatIsInUseOrCannotBeMadeIsRefused) {
    Restart();
    EXPECT_THAT([&] { FolderLock second(folder.Path()); }, IsFatal("Another copy of the game"));
    // What a player may tidy away while the game runs.
    for (const auto& entry : fs::directory_iterator(folder.Path())) {
        // Deleting the files beside the save must not let a second lock succeed.
        if (entry.path() != file) fs::remove(entry.path());
    }
    EXPECT_THAT([&] { FolderLock second(folder.Path()); }, IsFatal("Another copy of the game"));
    // `file` is a regular file, so no folder can be made below it.
    EXPECT_THAT([&] { Store().Open(file / "below"); }, IsFatal("Cannot write to the save folder"));
}

/// While it lives no file can grow past `bytes`.
class FullDisk {
public:
    explicit FullDisk(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &usual_);
        // Only the soft limit is lowered. An ordinary process could not raise the hard one again.
        const rlimit full{bytes, usual_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &full);
    }
    ~FullDisk() {
        // The limit goes back before the handler does, so no write can meet the low limit with the
        // signal's default action in force.
        setrlimit(RLIMIT_FSIZE, &usual_);
        std::signal(SIGXFSZ, usualHandler_);
    }

private:
    rlimit usual_{};
    // SIGXFSZ would end the process by default; ignored, it lets the write fail with an error
    // instead. As a member initializer this runs before the constructor's body sets the limit.
    sighandler_t usualHandler_ = std::signal(SIGXFSZ, SIG_IGN);
};

TEST_F(SaveStoreTest, AFullDiskEndsTheRunAndLeavesTheLastCommit) {
    PlayThrice();
    Restart();
    Store().Save("Gold", 30);
    // This value exceeds the 100,000 bytes allowed below. Gold is saved in the same frame, so it
    // must fail with it and stay at 20.
    Store().Save("Novel", std::string(200'000, 'x'));
    const auto stepOnAFullDisk = [&] {
        const FullDisk disk(100'000);
        Step();
    };
    EXPECT_THAT(stepOnAFullDisk, IsFatal("the disk is full"));
    RestartWorld();
    EXPECT_THAT(FilesIn(folder.Path()),
                testing::Each(Not(AnyOf(testing::EndsWith("-shm"), testing::EndsWith(".new")))));

    EXPECT_EQ(Restart(), std::nullopt);
    EXPECT_EQ(Gold(), 20);
}

TEST_F(SaveStoreTest, AFullDiskAtTheStartSaysSoAndLeavesNothingBehind) {
    PlayThrice();
    Restart();
    // Committed while there is room, this makes the save itself larger than the limit, so the next
    // start cannot write a copy of it.
    Store().Save("Novel", std::string(200'000, 'x'));
    Step();
    RestartWorld();
    const auto openOnAFullDisk = [&] {
        const FullDisk disk(100'000);
        Restart();
    };
    EXPECT_THAT(openOnAFullDisk, IsFatal("the disk is full"));
    RestartWorld();
    EXPECT_THAT(FilesIn(folder.Path()), testing::UnorderedElementsAre("save.db", "save.backup.db"));

    const auto readOnAFullDisk = [&] {
        // With one byte allowed, even a small file cannot be written.
        const FullDisk disk(1);
        Restart();
    };
    EXPECT_THAT(readOnAFullDisk, IsFatal("the disk is full"));
    RestartWorld();
    EXPECT_THAT(FilesIn(folder.Path()), testing::UnorderedElementsAre("save.db", "save.backup.db"));
    EXPECT_EQ(Restart(), std::nullopt);
}

/// Makes a file unwritable while it lives, also for root where the file system lets it.
class ReadOnlyFile {
public:
    explicit ReadOnlyFile(fs::path file) : file_(std::move(file)) {
        fs::permissions(file_, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
        // Root may write whatever the permission bits say, so for root the immutable flag has to
        // do the work.
        if (geteuid() == 0) SetImmutable(true);
    }
    ~ReadOnlyFile() {
        // The flag is cleared first because an immutable file's permissions cannot be changed.
        if (geteuid() == 0) SetImmutable(false);
        fs::permissions(file_, fs::perms::owner_write, fs::perm_options::add);
    }

    // False when root runs on a file system without the flag; the test then has nothing to check
    // and is skipped.
    bool Holds() const { return access(file_.c_str(), W_OK) != 0 || isImmutable_; }

private:
    void SetImmutable(bool isImmutable) {
        const int descriptor = open(file_.c_str(), O_RDONLY | O_CLOEXEC);
        int flags = 0;
        // A file system without such flags fails here, and isImmutable_ keeps its value.
        if (ioctl(descriptor, FS_IOC_GETFLAGS, &flags) == 0) {
            flags = isImmutable ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
            isImmutable_ = ioctl(descriptor, FS_IOC_SETFLAGS, &flags) == 0 && isImmutable;
        }
        close(descriptor);
    }

    fs::path file_;
    bool isImmutable_ = false;
};

TEST_F(SaveStoreTest, AReadOnlySaveEndsTheStartAndLeavesNoJournal) {
    PlayThrice();
    const ReadOnlyFile readOnly(file);
    if (!readOnly.Holds()) GTEST_SKIP() << "This file system lets root write any file";
    const auto play = [&] {
        Restart();
        Store().Save("Gold", 30);
        Step();
    };
    EXPECT_THAT(play, IsFatal("the file is read-only"));
    RestartWorld();
    EXPECT_THAT(FilesIn(folder.Path()), testing::UnorderedElementsAre("save.db", "save.backup.db"));
}

constexpr const char* kPurchaseKeys[] = {"Bricks", "Cards", "Deck", "Trophies"};

/// Each saving frame writes its number under every key, across several pages, and is followed by `idleFrames`. Is
/// ready after the first.
[[noreturn]] void SaveForEver(const fs::path& folder, const std::function<void()>& ready, int idleFrames = 0) {
    SaveStore& store = Service<SaveStore>();
    store.Open(folder);
    for (int frame = 0;; ++frame) {
        // The vector holds 2,000 copies of the frame's number, about 4 kB of text per key while
        // the number has one digit.
        for (const char* key : kPurchaseKeys) store.Save(key, std::vector(2000, frame));
        // The first step commits and the others are idle, so idleFrames of 1 gives two steps. They
        // pass no game time.
        for (int step = 0; step <= idleFrames; ++step) World::Current().Step(0);
        if (frame == 0) ready();
    }
}

/// Runs `work` in a process of its own, and kills that process `after` the work calls its `ready`.
void KillAfterReady(const std::function<void(const std::function<void()>& ready)>& work,
                    std::chrono::microseconds after) {
    int pipeEnds[2];
    ASSERT_EQ(pipe(pipeEnds), 0);
    const pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        // An exception that escaped would unwind into the test runner's copy in the child;
        // noexcept ends the process instead.
        [&]() noexcept {
            work([&] {
                if (write(pipeEnds[1], "!", 1) != 1) _exit(1);
            });
        }();
        // Work that returns must not run on into the rest of the test, so the child waits here for
        // its kill.
        for (;;) pause();
    }
    // With the parent's write end closed, a child that dies before it is ready makes the read
    // return 0 instead of blocking for ever.
    close(pipeEnds[1]);
    char isReady = 0;
    EXPECT_EQ(read(pipeEnds[0], &isReady, 1), 1);
    close(pipeEnds[0]);
    std::this_thread::sleep_for(after);
    kill(child, SIGKILL);
    // Waiting also makes sure that the child and its locks are gone before the caller opens the
    // folder.
    waitpid(child, nullptr, 0);
}

void KillWhileSaving(const fs::path& folder, std::chrono::microseconds after, int idleFrames = 0) {
    KillAfterReady([&](const std::function<void()>& ready) { SaveForEver(folder, ready, idleFrames); }, after);
}

/// The frame that hands the copy over is followed at once by one that saves, so the copy is written all the while.
TEST_F(SaveStoreTest, AProcessKilledWhileItKeepsTheCopyLeavesAWholeCopyThatIsNoNewerThanTheSave) {
    // The default seed gives the same delays, from 0 to just under 20 ms, on every run.
    std::mt19937 moments;
    for (int round = 0; round < 25; ++round) {
        // The parent's store is closed before the fork: its lock would bar the child, and its
        // thread would not exist there.
        RestartWorld();
        KillWhileSaving(folder.Path(), std::chrono::microseconds(moments() % 20'000), /*idleFrames=*/1);

        // An early kill can come before the first copy was made.
        if (fs::exists(backup)) {
            const SaveEntries copy = SaveDatabase::Read(backup);
            for (const char* key : kPurchaseKeys) ASSERT_EQ(copy.at(key), copy.at(kPurchaseKeys[0]));
        }
        // A copy newer than the save would bring a notice here, so this checks their order too.
        ASSERT_EQ(Restart(), std::nullopt);
    }
}

TEST_F(SaveStoreTest, AProcessKilledWhileItSavesLeavesAllOfAFramesKeysOrNone) {
    std::mt19937 moments;
    for (int round = 0; round < 25; ++round) {
        RestartWorld();
        KillWhileSaving(folder.Path(), std::chrono::microseconds(moments() % 10'000));

        ASSERT_EQ(Restart(), std::nullopt);
        const auto first = Store().Load<std::vector<int>>(kPurchaseKeys[0]);
        // The kill may fall in any frame, so the number is unknown; equal values under the four
        // keys show that no frame was saved in part.
        for (const char* key : kPurchaseKeys) ASSERT_EQ(Store().Load<std::vector<int>>(key), first);
    }
}

TEST_F(SaveStoreTest, AStartKilledWhileItRestoresTheCopyLeavesTheNoticeForTheNext) {
    std::mt19937 moments;
    for (int round = 0; round < 15; ++round) {
        fs::remove_all(folder.Path());
        PlayThrice();
        WriteFile(file, "damaged");
        const auto restore = [&](const std::function<void()>& ready) {
            // Ready is reported before the restore begins, so the kill can fall before, during or
            // after it. In none of these cases was the notice shown, so the next start must return
            // it.
            ready();
            Restart();
        };
        KillAfterReady(restore, std::chrono::microseconds(moments() % 20'000));

        EXPECT_THAT(Restart(), Optional(AllOf(HasSubstr("(file is not a database)"), HasSubstr("restored"))));
        EXPECT_EQ(Gold(), 10);
    }
}

}  // namespace
