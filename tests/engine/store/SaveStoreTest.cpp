#include "engine/store/SaveStore.h"

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <csignal>
#include <random>
#include <thread>

#include <SQLiteCpp/SQLiteCpp.h>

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
    static SaveStore& Store() { return Service<SaveStore>(); }
    static int Gold() { return Store().Load("Gold", 0); }

    std::optional<std::string> Restart() {
        RestartWorld();
        return Store().Open(folder.Path(), [](const SaveStore& store) { store.Load("Gold", 0); });
    }

    /// Leaves 20 gold in the save and 10 in the copy from the last start.
    void PlayTwice() {
        for (const int gold : {10, 20}) {
            Restart();
            Store().Save("Gold", gold);
            Step();
        }
        RestartWorld();
    }

    TemporaryFolder folder;
    const fs::path file = folder.Path() / "save.db";
};

TEST_F(SaveStoreTest, ValuesOfEveryShapeSurviveARestartAndMapsKeepTheirOrder) {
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
    EXPECT_TRUE(SaveDatabase::Read(file).empty());
    Step();
    EXPECT_EQ(SaveDatabase::Read(file).at("Gold"), "5");
}

template <class T>
void ExpectRefused(const std::vector<std::string>& texts) {
    for (const std::string& json : texts) {
        EXPECT_THROW(SaveCodec<T>::Decode(SaveValue::FromJson(json)), DamagedSave) << json.substr(0, 40);
    }
}

TEST_F(SaveStoreTest, AValueOfAnotherTypeOrShapeIsRefused) {
    ExpectRefused<int>({"", "null", "1.5", "\"1\"", "true", "2147483648", "18446744073709551615"});
    ExpectRefused<float>({"1e300", "[]"});
    ExpectRefused<std::array<int, 2>>({"[1]", "[1,2,3]", std::string(100'000, '[') + std::string(100'000, ']')});
    ExpectRefused<Heroes>({"[]", R"({"1":{"name":"a"}})"});
    ExpectRefused<OrderedMap<int, int>>({R"({"one":1})"});
    ExpectRefused<std::chrono::sys_seconds>({"\"yesterday\""});
    EXPECT_THROW(Store().Save("Power", NAN), std::invalid_argument);
}

/// Replaces the save with a database that holds 20 gold in the table that `schema` makes.
void WriteTable(const fs::path& file, const std::string& schema) {
    fs::remove(file);
    SQLite::Database database(file.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
    database.exec(schema);
    database.exec("INSERT INTO save(key, value) VALUES('Gold', '20')");
}

TEST_F(SaveStoreTest, ADamagedSaveIsKeptAsideAndTheLastGoodStartComesBack) {
    const struct {
        const char* name;
        std::function<void()> damage;
        const char* told;
    } damages[] = {
        {"no database", [&] { WriteFile(file, "these are not the pages of a database"); }, "(file is not a database)"},
        {"half a file", [&] { fs::resize_file(file, fs::file_size(file) / 2); }, "damaged"},
        {"an empty file", [&] { fs::resize_file(file, 0); }, "(it has no table of values)"},
        {"a value of another type",
         [&] {
             SaveDatabase(file).Write({{"Gold", "\"plenty\""}});
         },
         "\"Gold\": expected"},
        {"a table without rows", [&] { SaveDatabase::Create(file, {}); }, "(it is empty)"},
        {"a value fewer than the copy",
         [&] {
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
    };
    int number = 0;
    for (const auto& [name, damage, told] : damages) {
        const std::string aside = "save.db.damaged-" + std::to_string(++number);
        SCOPED_TRACE(name);
        PlayTwice();
        damage();
        const std::string damaged = ReadFile(file);

        EXPECT_THAT(Restart(), Optional(AllOf(HasSubstr(told), HasSubstr(aside), HasSubstr("restored"))));
        EXPECT_EQ(Gold(), 10);
        EXPECT_EQ(ReadFile(folder.Path() / aside), damaged);
        EXPECT_EQ(SaveDatabase::Read(file).at("Gold"), "10");
        EXPECT_EQ(SaveDatabase::Read(folder.Path() / "save.backup.db").at("Gold"), "10");
        EXPECT_EQ(Restart(), std::nullopt);
        EXPECT_EQ(Gold(), 10);
    }
}

TEST_F(SaveStoreTest, ANewPlayerWhoseFirstFrameWasNotSavedStartsAfresh) {
    Restart();
    RestartWorld();
    EXPECT_EQ(Restart(), std::nullopt);
    EXPECT_FALSE(Store().KeyExists("Gold"));
}

TEST_F(SaveStoreTest, AMissingSaveComesBackFromItsCopy) {
    PlayTwice();
    fs::remove(file);
    EXPECT_THAT(Restart(), Optional(HasSubstr("missing")));
    EXPECT_EQ(Gold(), 10);
}

TEST_F(SaveStoreTest, WithoutAGoodCopyANewSaveIsStarted) {
    PlayTwice();
    WriteFile(file, "damaged");
    SaveDatabase(folder.Path() / "save.backup.db").Write({{"Gold", "[]"}});
    EXPECT_THAT(Restart(), Optional(HasSubstr("a new save")));
    EXPECT_FALSE(Store().KeyExists("Gold"));
}

TEST_F(SaveStoreTest, ASaveThatTheCheckRefusesStaysAsItIs) {
    PlayTwice();
    const std::string before = ReadFile(file);
    const auto refuse = [](const SaveStore&) { throw FatalError("unknown card"); };
    EXPECT_THAT([&] { Store().Open(folder.Path(), refuse); }, IsFatal("unknown card"));
    EXPECT_EQ(ReadFile(file), before);
    EXPECT_EQ(SaveDatabase::Read(folder.Path() / "save.backup.db").at("Gold"), "10");
}

TEST_F(SaveStoreTest, ASaveThatNamesWhatTheDataLacksIsDamageWhenItsCopyDoesNot) {
    PlayTwice();
    const std::string before = ReadFile(file);
    const auto knowsTen = [](const SaveStore& store) {
        if (store.Load("Gold", 0) > 10) throw ForeignSave("no such gold");
    };
    EXPECT_THAT(Store().Open(folder.Path(), knowsTen), Optional(AllOf(HasSubstr("damaged"), HasSubstr("restored"))));
    EXPECT_EQ(Gold(), 10);
    EXPECT_EQ(ReadFile(folder.Path() / "save.db.damaged-1"), before);

    RestartWorld();
    const auto knowsNone = [](const SaveStore&) { throw ForeignSave("no such gold"); };
    EXPECT_THAT([&] { Store().Open(folder.Path(), knowsNone); }, IsFatal("no such gold"));
    EXPECT_EQ(SaveDatabase::Read(file).at("Gold"), "10");
}

TEST_F(SaveStoreTest, AFolderThatIsInUseOrCannotBeMadeIsRefused) {
    Restart();
    EXPECT_THAT([&] { FolderLock second(folder.Path()); }, IsFatal("Another copy of the game"));
    // What a player may tidy away while the game runs.
    for (const auto& entry : fs::directory_iterator(folder.Path())) {
        if (entry.path() != file) fs::remove(entry.path());
    }
    EXPECT_THAT([&] { FolderLock second(folder.Path()); }, IsFatal("Another copy of the game"));
    EXPECT_THAT([&] { Store().Open(file / "below"); }, IsFatal("Cannot write to the save folder"));
}

/// While it lives no file can grow past `bytes`.
class FullDisk {
public:
    explicit FullDisk(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &usual_);
        const rlimit full{bytes, usual_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &full);
    }
    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &usual_);
        std::signal(SIGXFSZ, usualHandler_);
    }

private:
    rlimit usual_{};
    sighandler_t usualHandler_ = std::signal(SIGXFSZ, SIG_IGN);
};

std::vector<std::string> FilesIn(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename());
    return names;
}

TEST_F(SaveStoreTest, AFullDiskEndsTheRunAndLeavesTheLastCommit) {
    PlayTwice();
    Restart();
    Store().Save("Gold", 30);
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
    PlayTwice();
    Restart();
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
        const FullDisk disk(1);
        Restart();
    };
    EXPECT_THAT(readOnAFullDisk, IsFatal("the disk is full"));
    RestartWorld();
    EXPECT_THAT(FilesIn(folder.Path()), testing::UnorderedElementsAre("save.db", "save.backup.db"));
    EXPECT_EQ(Restart(), std::nullopt);
}

constexpr const char* kPurchaseKeys[] = {"Bricks", "Cards", "Deck", "Trophies"};

/// Each frame writes its number under every key, across several pages. Sends a byte after the first.
[[noreturn]] void SaveForEver(const fs::path& folder, int pipeEnd) {
    SaveStore& store = Service<SaveStore>();
    store.Open(folder);
    for (int frame = 0;; ++frame) {
        for (const char* key : kPurchaseKeys) store.Save(key, std::vector(2000, frame));
        World::Current().Step(0);
        if (frame == 0 && write(pipeEnd, "!", 1) != 1) _exit(1);
    }
}

void KillWhileSaving(const fs::path& folder, std::chrono::microseconds after) {
    int pipeEnds[2];
    ASSERT_EQ(pipe(pipeEnds), 0);
    const pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) [&]() noexcept { SaveForEver(folder, pipeEnds[1]); }();
    close(pipeEnds[1]);
    char saving = 0;
    EXPECT_EQ(read(pipeEnds[0], &saving, 1), 1);
    close(pipeEnds[0]);
    std::this_thread::sleep_for(after);
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
}

TEST_F(SaveStoreTest, AProcessKilledWhileItSavesLeavesAllOfAFramesKeysOrNone) {
    std::mt19937 moments;
    for (int round = 0; round < 25; ++round) {
        RestartWorld();
        KillWhileSaving(folder.Path(), std::chrono::microseconds(moments() % 10'000));

        ASSERT_EQ(Restart(), std::nullopt);
        const auto first = Store().Load<std::vector<int>>(kPurchaseKeys[0]);
        for (const char* key : kPurchaseKeys) ASSERT_EQ(Store().Load<std::vector<int>>(key), first);
    }
}

}  // namespace
