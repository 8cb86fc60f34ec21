/*
 * Moments are stored as UTC text and vectors as an object of three numbers, and in each pair of
 * functions the format or the field names must match.
 */
#include "engine/store/SaveCodec.h"

#include <fmt/chrono.h>
#include <ctime>

SaveValue SaveCodec<std::chrono::sys_seconds>::Encode(std::chrono::sys_seconds moment) {
    return SaveValue(fmt::format("{:%Y-%m-%dT%H:%M:%S}Z", fmt::gmtime(moment.time_since_epoch().count())));
}

std::chrono::sys_seconds SaveCodec<std::chrono::sys_seconds>::Decode(const SaveValue& value) {
    std::tm calendar{};
    const char* rest = strptime(value.AsText().c_str(), "%Y-%m-%dT%H:%M:%SZ", &calendar);
    // Parsing stops once the format is used up, so "2031-05-17T08:30:00Zx" parses and only the
    // second test refuses it.
    if (rest == nullptr || *rest != '\0') throw DamagedSave("expected a date and time");
    return std::chrono::sys_seconds(std::chrono::seconds(timegm(&calendar)));
}

SaveValue SaveCodec<Vec3>::Encode(Vec3 vector) {
    SaveFieldWriter field;
    field("x", vector.x);
    field("y", vector.y);
    field("z", vector.z);
    return SaveValue(std::move(field.fields));
}

Vec3 SaveCodec<Vec3>::Decode(const SaveValue& value) {
    return {value.Field("x").AsFloat(), value.Field("y").AsFloat(), value.Field("z").AsFloat()};
}
