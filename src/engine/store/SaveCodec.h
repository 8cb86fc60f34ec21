/*
 * Chooses at compile time how a C++ value becomes a tree of SaveValue and how it is rebuilt from
 * one. Lists, arrays, maps and records hand their parts to the codecs of the part types, so they
 * nest freely as long as each innermost type has a codec. A record names its fields once, in
 * Fields, which runs with a SaveFieldWriter to encode and with a SaveFieldReader to decode. A
 * DamagedSave from an inner value is not caught here, so it ends the whole decoding.
 */
#pragma once

#include <array>
#include <chrono>
#include <concepts>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/Math.h"
#include "engine/store/SaveValue.h"

/// Turns a `T` into a `SaveValue` and back. `Decode` throws `DamagedSave` on a value of another type or shape.
///
/// Covered are bool, int, float, text, enumerations, moments, vectors, arrays, lists, maps, and records that name
/// their fields:
///
///     struct Score {
///         std::string name;
///         int points = 0;
///         void Fields(auto& field) { field("name", name); field("points", points); }
///     };
template <class T>
struct SaveCodec;

template <>
struct SaveCodec<bool> {
    static SaveValue Encode(bool flag) { return SaveValue(flag); }
    static bool Decode(const SaveValue& value) { return value.AsBool(); }
};

template <class T>
requires std::same_as<T, int> || std::is_enum_v<T>
struct SaveCodec<T> {
    // An enumeration is stored as its number, so renumbering its enumerators changes what existing
    // saves mean.
    static SaveValue Encode(T number) { return SaveValue(static_cast<std::int64_t>(number)); }
    static T Decode(const SaveValue& value) { return static_cast<T>(value.AsInt()); }
};

template <>
struct SaveCodec<float> {
    static SaveValue Encode(float number) { return SaveValue(static_cast<double>(number)); }
    static float Decode(const SaveValue& value) { return value.AsFloat(); }
};

template <>
struct SaveCodec<std::string> {
    static SaveValue Encode(const std::string& text) { return SaveValue(text); }
    static std::string Decode(const SaveValue& value) { return value.AsText(); }
};

/// To the second, as "2031-05-17T08:30:00Z".
template <>
struct SaveCodec<std::chrono::sys_seconds> {
    static SaveValue Encode(std::chrono::sys_seconds moment);
    static std::chrono::sys_seconds Decode(const SaveValue& value);
};

template <>
struct SaveCodec<Vec3> {
    static SaveValue Encode(Vec3 vector);
    static Vec3 Decode(const SaveValue& value);
};

template <class Item>
struct SaveCodec<std::vector<Item>> {
    static SaveValue Encode(const std::vector<Item>& items) {
        SaveValue::List list;
        for (const Item& item : items) list.push_back(SaveCodec<Item>::Encode(item));
        return SaveValue(std::move(list));
    }

    static std::vector<Item> Decode(const SaveValue& value) {
        std::vector<Item> items;
        for (const SaveValue& item : value.AsList()) items.push_back(SaveCodec<Item>::Decode(item));
        return items;
    }
};

template <class Item, std::size_t Size>
struct SaveCodec<std::array<Item, Size>> {
    static SaveValue Encode(const std::array<Item, Size>& items) {
        return SaveCodec<std::vector<Item>>::Encode({items.begin(), items.end()});
    }

    static std::array<Item, Size> Decode(const SaveValue& value) {
        const SaveValue::List& list = value.AsList();
        // Checked before the loop, which indexes the list up to Size: with a Size of 3, a list of
        // 2 is refused instead of read past its end.
        if (list.size() != Size) throw DamagedSave("expected a list of " + std::to_string(Size));
        std::array<Item, Size> items;
        for (std::size_t i = 0; i < Size; ++i) items[i] = SaveCodec<Item>::Decode(list[i]);
        return items;
    }
};

/// A map from whole numbers or an enumeration, kept in the order in which it is walked.
template <class Map>
requires requires {
    typename Map::mapped_type;
}
struct SaveCodec<Map> {
    using Key = typename Map::key_type;
    using Item = typename Map::mapped_type;

    static SaveValue Encode(const Map& map) {
        SaveValue::Object object;
        for (const auto& [key, item] : map) {
            // Names in an object are text, so the key is encoded and then written as JSON: the key
            // 7 becomes the name "7".
            object.emplace_back(SaveCodec<Key>::Encode(key).ToJson(), SaveCodec<Item>::Encode(item));
        }
        return SaveValue(std::move(object));
    }

    static Map Decode(const SaveValue& value) {
        Map map;
        for (const auto& [name, item] : value.AsObject()) {
            // Parses the name as JSON to get the key back, "7" to 7. Should two names give the
            // same key, the later item replaces the earlier.
            map[SaveCodec<Key>::Decode(SaveValue::FromJson(name))] = SaveCodec<Item>::Decode(item);
        }
        return map;
    }
};

struct SaveFieldWriter {
    SaveValue::Object fields;

    template <class T>
    void operator()(const char* name, const T& field) {
        fields.emplace_back(name, SaveCodec<T>::Encode(field));
    }
};

struct SaveFieldReader {
    // A reference, so the reader must not outlive the value being decoded.
    const SaveValue& record;

    template <class T>
    void operator()(const char* name, T& field) const {
        field = SaveCodec<T>::Decode(record.Field(name));
    }
};

template <class Record>
requires requires(Record record, SaveFieldWriter writer) {
    record.Fields(writer);
}
struct SaveCodec<Record> {
    // Taken by copy because Fields must also be able to assign when decoding, so it need not be
    // const and could not then be called on a const reference.
    static SaveValue Encode(Record record) {
        SaveFieldWriter writer;
        record.Fields(writer);
        return SaveValue(std::move(writer.fields));
    }

    static Record Decode(const SaveValue& value) {
        // The braces give members without a default of their own a zero or empty value, so those
        // that Fields does not name are still defined.
        Record record{};
        SaveFieldReader reader{value};
        record.Fields(reader);
        return record;
    }
};
