/*
 * Starts the built `topfloor` and `playtest` programs through a shell and judges them by exit
 * code, output and the files they leave. Most tests go through ExpectEnd, which runs one command
 * in the fixture's save folder. The codes expected are 2 for a usage error, 1 for a start that
 * fails and 0 for a good run. Tests that need a prepared save write it with the engine's own store
 * first.
 */
#include <regex>

#include "engine/render/Bitmap.h"
#include "engine/store/Files.h"
#include "engine/store/SaveStore.h"
#include "support/GameTest.h"
#include "support/Shell.h"

namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

/// Runs the built programs as a user does, from the save's folder and with no display.
class ProgramsTest : public GameTest {
protected:
    // The data folder is set after the `cd`, so `$PWD` is the save folder, and a program that
    // picks its default place for the save stays inside it. Relative paths in commands start there
    // too.
    ShellResult Run(const std::string& command) const {
        return Shell(
            fmt::format("cd '{}'; unset DISPLAY WAYLAND_DISPLAY XDG_RUNTIME_DIR SDL_VIDEODRIVER; "
                        "export XDG_DATA_HOME=$PWD; {}",
                        saveFolder.Path().string(), command));
    }

    // The trace names the command when a check fails, which tells apart the many calls in one
    // test. An empty message matches any output.
    void ExpectEnd(const std::string& command, int exitCode, const std::string& message) const {
        SCOPED_TRACE(command);
        const ShellResult result = Run(command);
        EXPECT_EQ(result.exitCode, exitCode);
        EXPECT_THAT(result.output, HasSubstr(message));
    }

    // Restarting the world comes last, so that this process lets go of the save before a program
    // opens it. A save still in use ends the program, as the last test expects.
    void LeaveInSave(const std::string& key, const auto& value) {
        Service<SaveStore>().Open(saveFolder.Path());
        Service<SaveStore>().Save(key, value);
        Step();
        RestartWorld();
    }

    // `echo` feeds an empty script through standard input, so the program just starts and ends.
    // `--save-dir .` puts save.db straight into the folder, not into `topfloor/`.
    const std::string startOnTheSave = "echo | playtest --script - --save-dir .";
    const fs::path save = saveFolder.Path() / "save.db";
};

TEST_F(ProgramsTest, AUsageErrorNamesWhatWasNotUnderstood) {
    ExpectEnd("topfloor --sped 3", 2, "--sped");
    ExpectEnd("topfloor --size 540", 2, "--size");
    ExpectEnd("topfloor --size 0x960", 2, "0x960");
    ExpectEnd("topfloor --build-type debug", 2, "debug");
    ExpectEnd("playtest --script missing.txt", 2, "missing.txt");
    ExpectEnd("playtest --matches 0", 2, "--matches: 0 is not a whole number from 1 up");
    ExpectEnd("playtest --matches 2.5", 2, "--matches: 2.5 is not a whole number from 1 up");
    ExpectEnd("playtest --matches 99999999999", 2, "--matches: 99999999999 is too large: the most is 2147483647");
    // The shell's printf turns `\n` into a line break, so the script has two lines. The first is
    // valid, which shows that the message counts lines from 1.
    ExpectEnd("printf 'wait 1\\njump 3' | playtest --script -", 2, "line 2 (jump 3)");
}

TEST_F(ProgramsTest, WithoutADisplayTheGameSaysSoAndEnds) {
    // If the game hung, `timeout` would stop it and exit with 124, failing the check for 1.
    ExpectEnd("timeout 20 topfloor", 1, "topfloor: There is no display");
    EXPECT_TRUE(fs::exists(saveFolder.Path() / "topfloor/save.db"));
}

TEST_F(ProgramsTest, APlaytestTakesPicturesWithoutADisplayAndKeepsOffThePlayersSave) {
    // 180x420 is exactly 9:21, so the picture needs no bars. The folder `new` does not exist
    // beforehand.
    ExpectEnd("printf 'wait 0.1\\nshot new/shot.png' | playtest --script - --size 180x420", 0, "");
    const auto picture = Bitmap::LoadPng(saveFolder.Path() / "new/shot.png");
    ASSERT_TRUE(picture);
    EXPECT_EQ(Vec2i(picture->Width(), picture->Height()), Vec2i(180, 420));
    EXPECT_FALSE(fs::exists(saveFolder.Path() / "topfloor"));
}

/// Where the dump of a playtest that ran a moment in the home scene places the settings button.
Vec2 SettingsInDump(const std::string& output) {
    static const std::regex kSettings(R"(press  ([0-9.]+),([0-9.]+)  \S*/Settings\n)");
    std::smatch found;
    // When the button is missing, the result lies outside the window, and the comparison in the
    // test below fails even if both dumps lack it.
    if (!std::regex_search(output, found, kSettings)) return {-1, -1};
    return {std::stof(found[1]), std::stof(found[2])};
}

// So that its pictures show what a player sees, and its points land where a player's would: beside bars where the
// window is wider than 3:4 or taller than 9:21.
TEST_F(ProgramsTest, APlaytestDrawsAndPointsAsAWindowOfItsSizeWould) {
    const std::string home = "playtest --scene 2_Main --script - --size ";
    // The picture is the largest part of the window within the allowed shapes: 720 * 3 / 4 = 540
    // wide in the first, 600 * 21 / 9 = 1400 high in the second.
    for (const auto& [window, picture] : {std::pair{Vec2i{1280, 720}, Vec2i{540, 720}}, {{600, 1500}, {600, 1400}}}) {
        SCOPED_TRACE(testing::PrintToString(window));
        const std::string size = fmt::format("{}x{}", window.x, window.y);
        // The bars are split evenly: (370, 0) for the first window and (0, 50) for the second.
        const Vec2 origin = Vec2(window - picture) / 2.0F;
        const Vec2 inPicture =
            SettingsInDump(Run(fmt::format("printf 'wait 1\\ndump' | {}{}x{}", home, picture.x, picture.y)).output);
        // Dump positions are fractions of the size. A button at 0.9 across the 540 wide picture
        // lies at (486 + 370) / 1280, about 0.669 of the window.
        const Vec2 inWindow = (inPicture * Vec2(picture) + origin) / Vec2(window);

        // The dump comes before the tap, while the home scene still shows. The last line waits for
        // "Done", so the exit code also tells whether the tap reached the button.
        const ShellResult played =
            Run(fmt::format("printf 'wait 1\\nshot {}.png\\ndump\\ntap {},{}\\nuntil \"Done\"' | {}{}", size,
                            inWindow.x, inWindow.y, home, size));
        EXPECT_EQ(played.exitCode, 0) << played.output;
        EXPECT_LT(Distance(SettingsInDump(played.output), inWindow), 0.002F);
        const auto shot = Bitmap::LoadPng(saveFolder.Path() / (size + ".png"));
        ASSERT_TRUE(shot);
        ASSERT_EQ(Vec2i(shot->Width(), shot->Height()), window);
        // Flips y, because `at` counts rows from the bottom and the bitmap from the top.
        const auto isBlack = [&, top = window.y - 1](Vec2i at) {
            return shot->At(at.x, top - at.y) == Pixel{0, 0, 0, 255};
        };
        const Vec2i low(origin);
        const Vec2i high = low + picture - 1;
        // Looks just outside two opposite corners of the picture. In the first window these are
        // (369, 0) and (910, 719); the clamping keeps the axis without bars inside the bitmap.
        EXPECT_TRUE(isBlack(glm::max(low - 1, 0)) && isBlack(glm::min(high + 1, window - 1))) << "bars";
        // One of the three points may be black in the art itself, so it is enough that they are
        // not all black.
        EXPECT_FALSE(isBlack(low) && isBlack(high) && isBlack(low + picture / 2)) << "the picture";
    }
}

TEST_F(ProgramsTest, AFaultyTableStopsTheStartBeforeTheSaveIsTouched) {
    fs::copy(options.tables, saveFolder.Path() / "tables");
    WriteFile(saveFolder.Path() / "tables/SummonPrice.csv", "id,price\n1,cheap\n");
    // The header counts as row 1, so the faulty price is in row 2.
    ExpectEnd(startOnTheSave + " --tables tables", 1, "SummonPrice.csv, row 2, column price");
    EXPECT_FALSE(fs::exists(save));
}

/// Started from a desktop, where standard error goes to a file. The window draws nothing new, and so it waits.
TEST_F(ProgramsTest, TheWindowThatShowsAFailureRestsWhileItIsRead) {
    fs::copy(options.tables, saveFolder.Path() / "tables");
    WriteFile(saveFolder.Path() / "tables/SummonPrice.csv", "id,price\n1,cheap\n");
    // Fields 14 and 15 of `/proc/<pid>/stat` are the process's user and system CPU time. `set --`
    // keeps the first reading as $1 and $2 and adds the second as $3 and $4, so the last line
    // prints the time used in between.
    WriteFile(saveFolder.Path() / "ticks.sh",
              "topfloor --tables tables 2>failure.txt & game=$!\n"
              // A busy machine may take its time to open the window, which then draws for a second before it rests.
              "timeout 60 xdotool search --sync --name 'Top Floor cannot go on' >/dev/null\n"
              "sleep 2.5; set -- $(cut -d' ' -f14,15 /proc/$game/stat)\n"
              "sleep 3; set -- \"$@\" $(cut -d' ' -f14,15 /proc/$game/stat)\n"
              "kill $game; echo ticks $(($3 + $4 - $1 - $2))\n");
    // Run has unset SDL_VIDEODRIVER by now, so it is set again here, and xvfb-run supplies a
    // virtual screen for the window.
    const ShellResult result =
        Run("SDL_VIDEODRIVER=x11 xvfb-run --auto-servernum --server-args='-screen 0 1080x1920x24' sh ticks.sh");
    EXPECT_THAT(ReadFile(saveFolder.Path() / "failure.txt"), HasSubstr("\"cheap\" is not a whole number"));
    // Takes the last "ticks " in case other output comes before it; the 6 below is the length of
    // that word with its space.
    const std::size_t told = result.output.rfind("ticks ");
    ASSERT_NE(told, std::string::npos) << result.output;
    // Of CPU, 1/100 s each, over 3 s: the window drew 60 frames a second with 330 of them.
    EXPECT_LT(std::stoi(result.output.substr(told + 6)), 15) << result.output;
}

TEST_F(ProgramsTest, ATableThatCallsForMissingArtStopsTheStart) {
    const std::tuple<std::string, std::string, std::string> faults[] = {
        {"Units.csv", "s/,Scout,\\([0-9]\\)/,Spy,\\1/", "column unit_model: there is no sprite \"IconHero/Spy\""},
        {"Units.csv", "s/,Scout,\\([0-9]\\)/,Jump,\\1/", "column unit_model: must be Scout"},
        // A copy of the robber's row, which the first building unlocks.
        {"Units.csv", R"(/^10,/{p; s/^10,/99,/; s/,[0-9]*\(,[0-9]*,[0-9]*,Robber\)/,1\1/})",
         "column id: soldier 99 has no figure"},
        {"Arena.csv", "s/Silver/Tin/", "row 3, column stage_name: there is no sprite \"IconBadge/Tin\""},
    };
    for (const auto& [file, edit, message] : faults) {
        // Copying over the tables again undoes the previous edit, so each run meets a single
        // fault.
        fs::copy(options.tables, saveFolder.Path() / "tables",
                 fs::copy_options::overwrite_existing | fs::copy_options::recursive);
        ExpectEnd(fmt::format("sed -i '{}' tables/{}; {} --tables tables", edit, file, startOnTheSave), 1, message);
    }
}

TEST_F(ProgramsTest, ASaveThatNamesWhatTheTablesLackStopsTheStartAndStays) {
    LeaveInSave("BuildingIndex", 9999);
    const std::string before = ReadFile(save);
    ExpectEnd(startOnTheSave, 1, "9999");
    // Comparing the whole content shows that the failed start wrote nothing to the save.
    EXPECT_EQ(ReadFile(save), before);
}

TEST_F(ProgramsTest, ThePlayerIsToldOfADamagedSaveAndPlaysOn) {
    // A text where the game expects a number. Unlike the unknown building above, this must not
    // stop the start, hence the exit code 0.
    LeaveInSave("Gold", std::string("plenty"));
    ExpectEnd(startOnTheSave, 0, "Your save was damaged");
}

TEST_F(ProgramsTest, ASecondCopyAndAFullDiskEndWithAMessage) {
    // Limits files to a single block, so that writing the save fails as it would on a full disk.
    // The limit ends with that shell.
    ExpectEnd("ulimit -f 1; " + startOnTheSave, 1, "the disk is full");
    // The failed start must not leave the database's shared memory file or a half-written new save
    // behind.
    EXPECT_THAT(Run("ls -a"), testing::Field(&ShellResult::output, Not(AnyOf(HasSubstr("-shm"), HasSubstr(".new")))));
    // This process now has the save open and plays the part of the first copy.
    Start();
    ExpectEnd(startOnTheSave, 1, "Another copy of the game");
}

}  // namespace
