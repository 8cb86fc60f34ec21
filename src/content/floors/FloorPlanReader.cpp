/*
 * Reads the text of a plan line by line into rooms and doors, then has the layout step check and
 * order them. A line holds the facade, a row of rooms with the doors between them, or the doors
 * between two rows. Faults are thrown with a line number only, and the file's name is added at the
 * end, where they become fatal. A reader gathers its plan in its fields, so each text needs a new
 * one.
 */
#include "content/floors/FloorPlanReader.h"

#include <sstream>

#include "content/floors/FloorPlanLayout.h"
#include "content/floors/PlanFault.h"
#include "engine/core/Errors.h"
#include "engine/core/NumberText.h"

namespace {

/// Characters of a line for each room.
constexpr std::size_t kColumnWidth = 10;
constexpr std::string_view kFacadeKey = "facade:";
// In the order of their enumerations.
constexpr std::array<std::string_view, 5> kKindNames{"start", "office", "lounge", "store", "lab"};
constexpr std::array<std::string_view, 4> kFacadeNames{"brick", "sandstone", "concrete", "glass"};

/// Turns the drawing into rooms and doors, in cells counted from its top left corner.
class DrawingReader {
public:
    FloorPlan Read(std::istream& text) {
        for (std::string line; std::getline(text, line);) {
            ++line_;
            // Drops a remark after # and the carriage return of a Windows line end. Where neither
            // occurs, the whole line is kept.
            ReadLine(line.substr(0, line.find_first_of("#\r")));
        }
        // Doors wait until all the text is read, since the room to the right of a door or below it
        // comes later.
        for (std::size_t i = 0; i < plan_.doors.size(); ++i) CheckDoor(plan_.doors[i], doorLines_[i]);
        return plan_;
    }

private:
    void ReadLine(const std::string& line) {
        if (line.find('\t') != std::string::npos) Fail("line the drawing up with spaces, not tabs");
        if (line.starts_with(kFacadeKey)) {
            ReadFacade(line.substr(kFacadeKey.size()));
        } else if (line.find_first_not_of(" |") == std::string::npos) {
            // A blank line comes here too; it holds no bar, so it adds nothing and does not count
            // as a row.
            ReadDoorsBetweenRows(line);
        } else {
            ReadRow(line);
        }
    }

    void ReadFacade(const std::string& value) {
        std::string name;
        std::istringstream(value) >> name;
        plan_.facade = Named<Facade>(kFacadeNames, name, "facade");
    }

    void ReadDoorsBetweenRows(std::string_view line) {
        for (std::size_t at = 0; at < line.size(); ++at) {
            // The door belongs to the room below, whose row is not read yet, hence `row_ - 1`.
            // After the first row, a bar at index 12 becomes the north door of (1, -2), which
            // leads to (1, -1).
            if (line[at] == '|') AddDoor({ColumnOf(at), row_ - 1}, Side::North);
        }
    }

    void ReadRow(std::string_view line) {
        --row_;
        // At the end of the line the search gives `npos`, which is not below the size, and so the
        // loop ends.
        for (std::size_t at = line.find_first_not_of(' '); at < line.size();) {
            const std::string_view word = line.substr(at, line.find(' ', at) - at);
            if (word.find_first_not_of('-') == std::string_view::npos) {
                // In "start ---- office" the dashes begin at index 6, which is column 0, so they
                // are the east door of the start room. They need spaces around them, or they would
                // be read as part of a room's name.
                AddDoor({ColumnOf(at), row_}, Side::East);
            } else {
                AddRoom(word, at);
            }
            at = line.find_first_not_of(' ', at + word.size());
        }
    }

    void AddRoom(std::string_view word, std::size_t at) {
        const bool isExit = word.ends_with('*');
        const auto kind = Named<RoomKind>(kKindNames, word.substr(0, word.size() - (isExit ? 1 : 0)), "kind of room");
        // As rooms begin at multiples of the column width, two on a line cannot share a cell.
        if (at % kColumnWidth != 0) Fail(Formatted("\"{}\" must begin in column 1, 11 or 21", word));
        plan_.rooms.push_back({.kind = kind, .cell = {ColumnOf(at), row_}, .isExit = isExit, .line = line_});
    }

    void AddDoor(Vec2i cell, Side side) {
        // A door between rows is thus a single bar: a second one below it in the same column is
        // refused.
        if (plan_.HasDoor(cell, side)) Fail("two doors join the same rooms");
        plan_.doors.push_back({cell, side});
        doorLines_.push_back(line_);
    }

    void CheckDoor(const PlannedDoor& door, int line) const {
        if (!plan_.RoomAt(door.cell) || plan_.IsOuterWall(door.cell, door.side)) {
            throw PlanFault{line, "a door needs a room on each side"};
        }
    }

    template <class Enum>
    Enum Named(const auto& names, std::string_view name, std::string_view what) const {
        // The index of the name becomes the value of the enumeration: "lounge" is at 2, and so
        // gives `RoomKind::Lounge`. A change to an enumeration needs the same change to its list
        // of names.
        const auto found = std::ranges::find(names, name);
        if (found == names.end()) Fail(Formatted("\"{}\" is no {}; use {}", name, what, fmt::join(names, ", ")));
        return static_cast<Enum>(found - names.begin());
    }

    static int ColumnOf(std::size_t at) { return static_cast<int>(at / kColumnWidth); }
    [[noreturn]] void Fail(std::string reason) const { throw PlanFault{line_, std::move(reason)}; }

    FloorPlan plan_;
    // Runs parallel to `plan_.doors`, since a door does not keep its own line.
    std::vector<int> doorLines_;
    int line_ = 0;
    int row_ = 0;  ///< Of the last rooms read; it falls, as north is up.
};

}  // namespace

FloorPlan ReadFloorPlan(std::istream& text, std::string_view fileName) {
    try {
        return LaidOutFromStart(DrawingReader().Read(text));
    } catch (const PlanFault& fault) {
        throw FatalError(Formatted("{}, line {}: {}", fileName, fault.line, fault.reason));
    }
}
