#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/Ref.h"

class Driver;
class Text;

/// Compares each figure that the screen shows with the game's own, where both tell the same fact: the gold and brick
/// counters, the levels of the cards on the board, a card's level and copies in the collection. It fails the run
/// when the screen shows a figure that the game has not held for longer than the screen takes to catch up.
class FigureCheck : public Referable {
public:
    /// Looks after every frame of the driver's.
    explicit FigureCheck(Driver& driver);

    /// Something that the screen shows as a number.
    struct Figure {
        const char* what;  ///< Names it in a failure, with the place of the text.
        Ref<Text> shown;
        int held = 0;  ///< By the game.
    };

    /// How many texts it remembers figures for.
    std::size_t RememberedTexts() const { return recent_.size(); }

private:
    /// What the game has held of one text's figure lately, each value with the real second when it last did.
    struct Recent {
        Ref<Text> shown;
        std::map<int, float> held;
    };

    static std::vector<Figure> Gather();
    void Look();
    void Forget(float now);

    /// By text. An entry goes with its text, or once the text has gone unlooked at for longer than a figure may lag.
    std::map<const Text*, Recent> recent_;
    float nextLook_ = 0;  ///< In real seconds.
};
