#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "engine/core/Errors.h"

/// The save holds something that the game cannot have written.
class DamagedSave : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The save names something that the game's data lacks: it was made with other data, or damaged since its last good
/// start. The text is for the player, as the start ends with it when the copy from that start is no better.
class ForeignSave : public FatalError {
public:
    using FatalError::FatalError;
};

/// A saved value between its C++ type and its text on disk.
class SaveValue {
public:
    using List = std::vector<SaveValue>;
    using Object = std::vector<std::pair<std::string, SaveValue>>;  ///< In insertion order.
    using Content = std::variant<bool, std::int64_t, double, std::string, List, Object>;

    explicit SaveValue(Content content) : content_(std::move(content)) {}

    /// Throws `DamagedSave` on anything but JSON made of the kinds above.
    static SaveValue FromJson(std::string_view text);
    std::string ToJson() const;

    // Each of these throws `DamagedSave` when the value is of another kind.
    bool AsBool() const;
    int AsInt() const;
    float AsFloat() const;
    const std::string& AsText() const;
    const List& AsList() const;
    const Object& AsObject() const;
    const SaveValue& Field(std::string_view name) const;

    const Content& GetContent() const { return content_; }

private:
    Content content_;
};
