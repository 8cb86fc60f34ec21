#include "playtest/Script.h"

#include <charconv>
#include <istream>
#include <ostream>
#include <utility>

#include "app/CommandLine.h"
#include "playtest/Driver.h"
#include "playtest/PlaytestFailure.h"
#include "playtest/Sight.h"

const char* const Script::kHelp = R"(A script has a command a line:
  wait SECONDS          let the game run
  until TARGET          let it run until the target shows, for 120 s at most
  tap TARGET
  hold TARGET SECONDS
  drag TARGET TARGET
  press TARGET          a drag in pieces, to look at the game in its middle
  move TARGET
  release
  type TEXT             \b is the backspace key and \n is enter
  shot FILE             write a PNG of the screen
  dump                  list the visible texts and the pressable objects
A target is the end of an object's path, a visible text in double quotes, or x,y
as fractions of the window from its bottom left. --size gives the window's size,
in which the picture keeps between 9:21 and 3:4, with black bars beside it.)";

namespace {

constexpr const char* kSpaces = " \t\r";
constexpr float kLongestWait = 24 * 60 * 60;

std::string Trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(kSpaces);
    return first == std::string::npos ? "" : text.substr(first, text.find_last_not_of(kSpaces) + 1 - first);
}

using Halves = std::pair<std::string, std::string>;

Halves SplitAt(const std::string& text, std::size_t place) {
    return {Trimmed(text.substr(0, place)), place < text.size() ? Trimmed(text.substr(place)) : ""};
}

/// A text in double quotes counts as one word.
Halves SplitOffFirstWord(const std::string& text) {
    return SplitAt(text, text.find_first_of(kSpaces, text.starts_with('"') ? text.find('"', 1) : 0));
}

Halves SplitOffLastWord(const std::string& text) {
    return SplitAt(text, text.find_last_of(kSpaces));
}

float ParseSeconds(std::string_view text) {
    float seconds = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), seconds);
    if (error == std::errc() && end == text.end() && seconds >= 0 && seconds <= kLongestWait) return seconds;
    throw UsageError(fmt::format("expected seconds from 0 to {}", kLongestWait));
}

std::string Required(const std::string& argument) {
    if (argument.empty()) throw UsageError("an argument is missing");
    return argument;
}

std::string WithKeys(std::string text) {
    for (const auto& [escape, key] : {std::pair{"\\b", "\b"}, std::pair{"\\n", "\n"}}) {
        for (auto at = text.find(escape); at != std::string::npos; at = text.find(escape)) text.replace(at, 2, key);
    }
    return text;
}

/// A command that calls `action` on the driver with arguments that were checked beforehand.
template <class Action, class... Arguments>
auto Calling(Action action, Arguments... arguments) {
    return [=](Driver& driver, std::ostream&) { (driver.*action)(arguments...); };
}

}  // namespace

Script::Script(std::istream& text) {
    std::string line;
    for (int number = 1; std::getline(text, line); ++number) {
        line = Trimmed(line);
        if (line.empty() || line.starts_with('#')) continue;
        const std::string label = fmt::format("line {} ({})", number, line);
        try {
            lines_.push_back({label, Parse(line)});
        } catch (const UsageError& error) {
            throw UsageError(label + ": " + error.what());
        }
    }
}

void Script::Run(Driver& driver, std::ostream& out) const {
    for (const Line& line : lines_) {
        try {
            line.command(driver, out);
        } catch (const PlaytestFailure& failure) {
            throw PlaytestFailure(line.label + ": " + failure.what());
        }
    }
}

Script::Command Script::Parse(const std::string& line) {
    const auto [verb, rest] = SplitOffFirstWord(line);
    if (verb == "wait") return Calling(&Driver::Wait, ParseSeconds(rest));
    if (verb == "until") return [target = Target(rest)](Driver& driver, std::ostream&) { driver.Until(target); };
    if (verb == "tap") return Calling(&Driver::Tap, Target(rest));
    if (verb == "hold") {
        const auto [target, seconds] = SplitOffLastWord(rest);
        return Calling(&Driver::Hold, Target(target), ParseSeconds(seconds));
    }
    if (verb == "drag") {
        const auto [from, to] = SplitOffFirstWord(rest);
        return Calling(&Driver::Drag, Target(from), Target(to));
    }
    if (verb == "press") return Calling(&Driver::Press, Target(rest));
    if (verb == "move") return Calling(&Driver::MoveTo, Target(rest));
    if (line == "release") return Calling(&Driver::Release);
    if (verb == "type") return Calling(&Driver::Type, WithKeys(Required(rest)));
    if (verb == "shot") return Calling(&Driver::Shot, Required(rest));
    if (line == "dump") return [](Driver&, std::ostream& out) { out << Sight::Describe() << std::endl; };
    throw UsageError("there is no such command");
}
