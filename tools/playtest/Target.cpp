#include "playtest/Target.h"

#include <sstream>

#include "app/CommandLine.h"
#include "engine/core/Screen.h"
#include "engine/scene/SceneObject.h"
#include "playtest/Sight.h"

namespace {

std::optional<std::string> ParseText(const std::string& wording) {
    if (!wording.starts_with('"')) return std::nullopt;
    if (wording.size() <= 2 || !wording.ends_with('"')) throw UsageError(wording + " is no text in double quotes");
    return wording.substr(1, wording.size() - 2);
}

std::optional<Vec2> ParseFractions(const std::string& wording) {
    Vec2 point;
    char comma = 0;
    std::istringstream stream(wording);
    stream >> point.x >> comma >> point.y;
    if (stream.fail() || !stream.eof() || comma != ',') return std::nullopt;
    if (point != glm::clamp(point, 0.0F, 1.0F)) throw UsageError(wording + " lies off the screen, which ends at 1,1");
    return point;
}

bool PathEndsWith(const SceneObject& object, std::string_view end) {
    return end.ends_with(object.Name()) && ('/' + object.Path()).ends_with(fmt::format("/{}", end));
}

}  // namespace

Target::Target(std::string wording)
    : wording_(std::move(wording)), text_(ParseText(wording_)), fractions_(ParseFractions(wording_)) {
    if (wording_.empty()) throw UsageError("a target is missing");
}

Target Target::At(Vec2 pixel) {
    const Vec2 fractions = glm::clamp(Screen::Fit().WindowSharesOf(pixel), 0.0F, 1.0F);
    return fmt::format("{},{}", fractions.x, fractions.y);
}

std::optional<Vec2> Target::Locate() const {
    if (fractions_) return Screen::Fit().FromWindowShares(*fractions_);
    std::optional<Vec2> first;
    for (const SceneObject* object : Sight::ActiveObjects()) {
        auto place = Names(*object) ? Sight::PlaceOf(*object) : std::nullopt;
        if (place && !Sight::IsCovered(*object, *place)) return place;
        if (!first) first = place;
    }
    return first;
}

bool Target::Names(const SceneObject& object) const {
    return text_ ? Sight::TextOf(object) == *text_ : PathEndsWith(object, wording_);
}
