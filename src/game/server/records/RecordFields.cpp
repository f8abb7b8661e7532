/*
 * Turns parsed JSON values into the field types that records declare, and throws a DataError when
 * a value does not fit. RecordFields::Add looks a key up with Find and hands the value to the
 * matching Kind<T>::Read. The reads are lenient about the JSON kind, so a number may arrive as
 * text or as a boolean, but strict about range. The int read builds on the 64-bit one and the
 * float read on the double one, so a change to the wider read reaches the narrower one too.
 */
#include "game/server/records/RecordFields.h"

#include "engine/base/Text.h"

#include <cmath>
#include <utility>

namespace RecordDetail {

namespace {

template <class T>
T Require(const std::optional<T>& parsed, std::string_view expected) {
    if (!parsed) {
        ThrowWrongKind(expected);
    }
    return *parsed;
}

/// Halves go to the even neighbour.
std::int64_t RoundToInteger(double number) {
    constexpr double kLimit = 0x1p63;
    const double rounded = std::nearbyint(number);
    // 2^63 itself is out of range, hence the strict upper bound. The negated form also rejects
    // NaN, for which both comparisons are false.
    if (!(rounded >= -kLimit && rounded < kLimit)) {
        ThrowWrongKind("a number that fits 64 bits");
    }
    return static_cast<std::int64_t>(rounded);
}

}  // namespace

void ThrowWrongKind(std::string_view expected) {
    throw DataError("expected " + std::string(expected));
}

template <>
bool Kind<bool>::Read(const JsonValue& value) {
    if (value.IsBool()) {
        return value.AsBool();
    }
    if (value.IsNumber()) {
        return value.AsDouble() != 0;
    }
    return Require(ParseBool(value.AsString()), "a boolean");
}

template <>
std::int64_t Kind<std::int64_t>::Read(const JsonValue& value) {
    switch (value.GetKind()) {
        case JsonValue::Kind::Integer:
            return value.AsInt64();
        case JsonValue::Kind::Real:
            return RoundToInteger(value.AsDouble());
        case JsonValue::Kind::Bool:
            return value.AsBool() ? 1 : 0;
        default:
            return Require(ParseInt64(value.AsString()), "a whole number");
    }
}

template <>
int Kind<int>::Read(const JsonValue& value) {
    const std::int64_t number = Kind<std::int64_t>::Read(value);
    // Without this check 2147483648 would wrap to -2147483648 in the cast.
    if (!std::in_range<int>(number)) {
        ThrowWrongKind("a number that fits 32 bits");
    }
    return static_cast<int>(number);
}

template <>
double Kind<double>::Read(const JsonValue& value) {
    if (value.IsBool()) {
        return value.AsBool() ? 1 : 0;
    }
    const double number = value.IsNumber() ? value.AsDouble() : Require(ParseDouble(value.AsString()), "a number");
    if (!std::isfinite(number)) {
        ThrowWrongKind("a finite number");
    }
    return number;
}

template <>
float Kind<float>::Read(const JsonValue& value) {
    // The shortest text of the largest float is a little above it, and still has to read back.
    const auto number = static_cast<float>(Kind<double>::Read(value));
    // A finite double such as 1e39 becomes infinite as a float, so the check made on the double is
    // not enough.
    if (!std::isfinite(number)) {
        ThrowWrongKind("a number that fits a float");
    }
    return number;
}

template <>
std::string Kind<std::string>::Read(const JsonValue& value) {
    if (value.IsArray() || value.IsObject()) {
        ThrowWrongKind("a text");
    }
    if (value.IsBool()) {
        return value.AsBool() ? "True" : "False";
    }
    return value.IsNumber() ? value.ToString() : value.AsString();
}

template <>
JsonValue Kind<JsonValue>::Read(const JsonValue& value) {
    return value;
}

DateTime Kind<DateTime>::Read(const JsonValue& value) {
    // Trimming comes first, or outer blanks would become a T as well: " 2020-01-02 03:04:05" is
    // parsed as "2020-01-02T03:04:05".
    return Require(DateTime::ParseXml(ReplaceAll(Trim(value.AsString()), " ", "T")), "a date").ToUtc();
}

}  // namespace RecordDetail

const JsonValue* RecordFields::Find(std::string_view key) {
    // Set before the lookup, so that CurrentKey names the right field if the read then throws. It
    // is a view, so the key's text must outlive its use.
    currentKey = key;
    const JsonValue* value = source->Find(key);
    return value && !value->IsNull() ? value : nullptr;
}
