/*
 * Turns saved values into JSON text and back, and hands them out by kind. `FromJson` has the
 * library parse the text under a nesting limit, then `FromTree` rebuilds the result as
 * `SaveValue`s; `ToJson` goes the other way, with `ToTree` visiting the variant. The `As` methods
 * and `Field` then read a value by the kind that the caller expects. Text that does not parse and
 * values of the wrong kind both end as `DamagedSave`.
 */
#include "engine/store/SaveValue.h"

#include <fmt/core.h>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

namespace {

using Json = nlohmann::ordered_json;

/// Far beyond any record, and far short of what would overflow the stack.
constexpr int kDeepestNesting = 32;

// Returns a reference into `content`, so it lasts only as long as the value that holds it.
template <class Kind>
const Kind& Expect(const SaveValue::Content& content, std::string_view kindName) {
    if (const auto* value = std::get_if<Kind>(&content)) return *value;
    throw DamagedSave(fmt::format("expected {}", kindName));
}

SaveValue FromTree(const Json& json) {
    if (json.is_boolean()) return SaveValue(json.get<bool>());
    // Must come before the signed case: `is_number_integer` is true for unsigned numbers too, and
    // 9223372036854775808 read as `std::int64_t` would turn negative. As a double it keeps its
    // size.
    if (json.is_number_unsigned() && !std::in_range<std::int64_t>(json.get<std::uint64_t>())) {
        return SaveValue(json.get<double>());
    }
    if (json.is_number_integer()) return SaveValue(json.get<std::int64_t>());
    if (json.is_number_float()) return SaveValue(json.get<double>());
    if (json.is_string()) return SaveValue(json.get<std::string>());
    if (json.is_array()) {
        SaveValue::List list;
        for (const Json& item : json) list.push_back(FromTree(item));
        return SaveValue(std::move(list));
    }
    if (json.is_object()) {
        SaveValue::Object object;
        for (const auto& field : json.items()) object.emplace_back(field.key(), FromTree(field.value()));
        return SaveValue(std::move(object));
    }
    // A JSON `null` ends here, as `Content` has no kind for it.
    throw DamagedSave("expected a value");
}

struct ToTree {
    // Takes bool, whole number and text. Being a template, it matches these exactly, so a whole
    // number is not converted to double for the overload below.
    Json operator()(const auto& plain) const { return Json(plain); }

    Json operator()(const double& number) const {
        // JSON would write it as null, and the next start would find the save damaged.
        if (!std::isfinite(number)) throw std::invalid_argument("only a finite number can be saved");
        return Json(number);
    }

    Json operator()(const SaveValue::List& list) const {
        Json json = Json::array();
        for (const SaveValue& item : list) json.push_back(std::visit(*this, item.GetContent()));
        return json;
    }

    Json operator()(const SaveValue::Object& object) const {
        Json json = Json::object();
        // Assigns by name, so of two fields with one name the later value stays, in the earlier
        // one's place.
        for (const auto& [name, value] : object) json[name] = std::visit(*this, value.GetContent());
        return json;
    }
};

// The outermost bracket arrives with depth 0, so 33 nested brackets pass and a 34th, at depth 33,
// throws. It throws because returning false would merely drop the value, and it does so before
// `FromTree` recurses. `FromJson` lets this exception through, as it is no `Json::exception`.
bool RefuseDeepNesting(int depth, Json::parse_event_t, Json&) {
    if (depth > kDeepestNesting) throw DamagedSave("nested too deeply");
    return true;
}

}  // namespace

SaveValue SaveValue::FromJson(std::string_view text) {
    try {
        return FromTree(Json::parse(text, RefuseDeepNesting));
    } catch (const Json::exception&) {
        throw DamagedSave("expected JSON");
    }
}

// Writes one line without spaces. Bytes that are not UTF-8 become the replacement character
// instead of making `dump` throw; a number that is not finite, however deep, still throws
// `std::invalid_argument`.
std::string SaveValue::ToJson() const {
    return std::visit(ToTree{}, content_).dump(-1, ' ', false, Json::error_handler_t::replace);
}

bool SaveValue::AsBool() const {
    return Expect<bool>(content_, "true or false");
}

int SaveValue::AsInt() const {
    // The kind must match exactly: `5.0` was parsed as a double and is refused.
    const std::int64_t number = Expect<std::int64_t>(content_, "a whole number");
    if (!std::in_range<int>(number)) throw DamagedSave("a whole number is out of range");
    return static_cast<int>(number);
}

float SaveValue::AsFloat() const {
    // The text `3` parses as a whole number, so that kind is taken too. Beyond 2^24 it may round:
    // 16777217 becomes 16777216.
    if (const auto* whole = std::get_if<std::int64_t>(&content_)) return static_cast<float>(*whole);
    const double number = Expect<double>(content_, "a number");
    // Checked before the cast, which is undefined for a double outside the range of float, such as
    // 1e39.
    if (std::abs(number) > std::numeric_limits<float>::max()) throw DamagedSave("a number is out of range");
    return static_cast<float>(number);
}

const std::string& SaveValue::AsText() const {
    return Expect<std::string>(content_, "a text");
}

const SaveValue::List& SaveValue::AsList() const {
    return Expect<List>(content_, "a list");
}

const SaveValue::Object& SaveValue::AsObject() const {
    return Expect<Object>(content_, "named values");
}

// Searches in order and returns a reference into this value. Throws as well when this value is no
// object.
const SaveValue& SaveValue::Field(std::string_view name) const {
    for (const auto& [fieldName, value] : AsObject()) {
        if (fieldName == name) return value;
    }
    throw DamagedSave(fmt::format("expected the field \"{}\"", name));
}
