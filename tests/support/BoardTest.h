#pragma once

#include <string>
#include <string_view>

#include "support/MatchTest.h"

class NodeEntity;
class NodeManager;

/// A match in its first prepare phase. Boards are written slot by slot, rows apart: "11.. ..2. ....".
class BoardTest : public MatchTest {
protected:
    static NodeManager& Board();
    static NodeEntity& Card(int slot);
    static std::string Slot(int slot) { return "Slot" + std::to_string(slot); }

    /// Replaces all cards. A digit is a card id; `levels`, when given, is laid out the same way.
    static void Lay(std::string_view kinds, std::string_view levels = {});
    /// Adds one card from the template.
    static NodeEntity& Place(int slot, const Template& source, int cardId, int level = 1);

    static std::string Kinds();
    static std::string Levels();
    static std::string Bonds();
    /// Writes any character for each card.
    static std::string Chart(const std::function<char(const NodeEntity&)>& mark);
};
