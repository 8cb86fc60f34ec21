/*
 * Turns the command line into a `GameOptions` and the outcome of a run into an exit code. The
 * constructor ties each shared option to a field of the caller's struct, so a field keeps its
 * default unless its option is given, and the struct has to live until `Run` has parsed. `Run`
 * then parses, calls the program and sorts whatever was thrown into usage errors and failures.
 */
#include "app/CommandLine.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <cctype>
#include <csignal>
#include <limits>
#include <sstream>

#include "engine/core/NumberText.h"

namespace {

constexpr int kSmallestSide = 64;
constexpr int kLargestSide = 8192;

Vec2i ParseSize(const std::string& text) {
    Vec2i size;
    char times = 0;
    std::istringstream stream(text);
    stream >> size.x >> times >> size.y;
    // Reading to the end of the text refuses a tail, as in "640x480px", and the clamp works on
    // each side apart: "32x480" becomes 64 by 480, differs from what was read and is refused.
    if (stream.fail() || !stream.eof() || times != 'x' || size != glm::clamp(size, kSmallestSide, kLargestSide)) {
        throw CLI::ValidationError(
            "--size", fmt::format("\"{}\" is not WxH with sides from {} to {}", text, kSmallestSide, kLargestSide));
    }
    return size;
}

const std::map<std::string, EBuildType>& BuildTypes() {
    static const std::map<std::string, EBuildType> types{
        {"apk", EBuildType::APK}, {"video", EBuildType::Video}, {"test", EBuildType::Test}};
    return types;
}

/// An option whose text is turned into a value by `take`.
CLI::Option& AddOption(CLI::App& parser, const std::string& name, const std::string& argument, const std::string& help,
                       const std::function<void(const std::string&)>& take) {
    return *parser.add_option_function(name, take, help)->option_text(argument);
}

/// A whole number in digits alone, beyond what an `int` holds: digits that `ParseInt` refuses can only be too many.
bool IsTooLarge(std::string_view text) {
    const auto isDigit = [](char letter) { return std::isdigit(static_cast<unsigned char>(letter)) != 0; };
    // "99999999999" counts as too large, while "-5" and "12a" fail the digit test and get the
    // general message.
    return !text.empty() && std::ranges::all_of(text, isDigit) && !ParseInt(text);
}

}  // namespace

CLI::Validator WholeNumberFrom(int least) {
    const std::string wanted = fmt::format("a whole number from {} up", least);
    // An empty string tells CLI11 that the text is valid; any other string is the complaint. Both
    // captures are copies, since the validator outlives this call.
    return {[least, wanted](std::string& text) {
                const std::optional<int> number = ParseInt(text);
                if (number && *number >= least) return std::string();
                if (IsTooLarge(text)) {
                    return fmt::format("{} is too large: the most is {}", text, std::numeric_limits<int>::max());
                }
                return fmt::format("{} is not {}", text, wanted);
            },
            wanted};
}

CommandLine::CommandLine(const std::string& name, const std::string& description, GameOptions& options)
    : parser_(std::make_unique<CLI::App>(description, name)) {
    parser_->add_option("--save-dir", options.saveDir, "The folder of the save")->type_name("DIR");
    parser_->add_option("--tables", options.tables, "Load another set of tables")->type_name("DIR");
    parser_->add_option("--seed", options.seed, "The same seed and input give the same run")->type_name("N");
    AddOption(*parser_, "--size", "WxH", "The window's size in pixels",
              [&](const std::string& text) { options.size = ParseSize(text); });
    // CLI11 checks the text against the map's keys before it calls the function, so `at` does not
    // meet an unknown name.
    AddOption(*parser_, "--build-type", "apk|video|test",
              "apk is the player's game; video draws a cursor; test adds a debug panel",
              [&](const std::string& text) { options.buildType = BuildTypes().at(text); })
        .check(CLI::IsMember(BuildTypes()));
}

// Defined here because `CLI::App` is an incomplete type in the header, where `unique_ptr` could
// not delete it.
CommandLine::~CommandLine() = default;

int CommandLine::Run(int argc, const char* const* argv, const std::function<void()>& program) {
    // A file that may not grow is then reported like a full disk, instead of killing the process.
    std::signal(SIGXFSZ, SIG_IGN);
    try {
        parser_->parse(argc, argv);
        program();
        return EXIT_SUCCESS;
    } catch (const CLI::ParseError& error) {
        // A request for help also arrives as a `ParseError`, with exit code 0; CLI11's other codes
        // all become `kUsageExit`.
        return parser_->exit(error) == EXIT_SUCCESS ? EXIT_SUCCESS : kUsageExit;
    } catch (const UsageError& error) {
        // Has to be caught before `std::exception`, its base. Usage errors do not reach
        // `onFailure`.
        Complain(error);
        return kUsageExit;
    } catch (const std::exception& failure) {
        Complain(failure);
        onFailure(failure.what());
        return kFailureExit;
    }
}

void CommandLine::Complain(const std::exception& failure) const {
    fmt::print(stderr, "{}: {}\n", parser_->get_name(), failure.what());
}
