#pragma once

#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

class Driver;

/// Commands for a `Driver`, one to a line. Blank lines, and lines that begin with "#", are skipped.
class Script {
public:
    /// The commands in a few lines, for a program's help.
    static const char* const kHelp;

    /// Reads all of it first, so that a slip in the last line shows at once: a `UsageError` that names the line.
    explicit Script(std::istream& text);

    /// `dump` writes to `out`. A `PlaytestFailure` names the line at which it happened.
    void Run(Driver& driver, std::ostream& out) const;

private:
    using Command = std::function<void(Driver&, std::ostream&)>;

    struct Line {
        std::string label;  ///< Its number and text, for messages.
        Command command;
    };

    static Command Parse(const std::string& line);

    std::vector<Line> lines_;
};
