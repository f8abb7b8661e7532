/*
 * Implements the building, reading, editing and comparing of JSON values held in one variant,
 * whose index is the value's kind. Readers check the kind first and give a fallback, a shared null
 * or a shared empty list when it does not match, so lookups can be chained. Editors turn a null
 * into the container they need and throw std::logic_error for any other mismatch. Members are a
 * plain list searched from the front, which keeps their order and makes each lookup linear.
 */
#include "engine/base/Json.h"

#include "engine/base/Text.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <utility>

namespace {

using ItemList = std::vector<JsonValue>;
using MemberList = std::vector<JsonMember>;

// One null for the whole program, so that the index operators can return a reference even when
// nothing was found.
const JsonValue& Null() {
    static const JsonValue null;
    return null;
}

}  // namespace

JsonValue::JsonValue() = default;
JsonValue::JsonValue(std::nullptr_t) {}
JsonValue::JsonValue(bool value) : content(value) {}
JsonValue::JsonValue(std::int64_t value) : content(value) {}
// Widening 0.1f directly would give 0.10000000149011612. Going through its text gives the double
// 0.1, and the direct widening is used only when that text does not parse.
JsonValue::JsonValue(float value) : content(ParseDouble(FormatFloat(value)).value_or(value)) {}
JsonValue::JsonValue(double value) : content(value) {}
JsonValue::JsonValue(const char* value) : content(std::string(value)) {}
JsonValue::JsonValue(std::string value) : content(std::move(value)) {}
JsonValue::JsonValue(std::string_view value) : content(std::string(value)) {}
JsonValue::JsonValue(const std::optional<std::string>& value) : JsonValue(value ? JsonValue(*value) : JsonValue()) {}
JsonValue::JsonValue(const JsonValue& other) = default;
JsonValue::JsonValue(JsonValue&& other) noexcept = default;
JsonValue::~JsonValue() = default;

// The parameter is a separate value by the time content is replaced, so a value can be assigned
// from one of its own members, as in `v = v["a"]`.
JsonValue& JsonValue::operator=(JsonValue other) noexcept {
    content = std::move(other.content);
    return *this;
}

JsonValue JsonValue::Array() {
    return Array(ItemList());
}

JsonValue JsonValue::Array(std::vector<JsonValue> items) {
    JsonValue array;
    array.content = std::move(items);
    return array;
}

JsonValue JsonValue::Object() {
    return Object(MemberList());
}

JsonValue JsonValue::Object(std::vector<JsonMember> members) {
    JsonValue object;
    object.content = std::move(members);
    return object;
}

bool JsonValue::AsBool(bool fallback) const {
    return IsBool() ? std::get<bool>(content) : fallback;
}

// Goes through the 64-bit reading, so reals are accepted too. 3000000000 fits there but not in a
// 32-bit int, and gives the fallback.
int JsonValue::AsInt(int fallback) const {
    const std::int64_t wide = AsInt64(fallback);
    return std::in_range<int>(wide) ? static_cast<int>(wide) : fallback;
}

std::int64_t JsonValue::AsInt64(std::int64_t fallback) const {
    constexpr double kInt64Limit = 0x1p63;
    if (IsInteger()) {
        return std::get<std::int64_t>(content);
    }
    const double* real = std::get_if<double>(&content);
    // The range is checked before the cast, which is undefined for a real that does not fit. NaN
    // fails the comparison and so gives the fallback, while -2.7 becomes -2.
    return real && std::abs(*real) < kInt64Limit ? static_cast<std::int64_t>(*real) : fallback;
}

float JsonValue::AsFloat(float fallback) const {
    return static_cast<float>(AsDouble(fallback));
}

// Integers beyond 2^53 may be rounded here, as a double cannot hold each of them.
double JsonValue::AsDouble(double fallback) const {
    if (IsInteger()) {
        return static_cast<double>(std::get<std::int64_t>(content));
    }
    return IsNumber() ? std::get<double>(content) : fallback;
}

std::string JsonValue::AsString(std::string_view fallback) const {
    return IsString() ? std::get<std::string>(content) : std::string(fallback);
}

std::optional<std::string> JsonValue::AsOptionalString() const {
    return IsString() ? std::optional(AsString()) : std::nullopt;
}

// A value that is neither array nor object has size 0, because Members then returns its empty
// list.
int JsonValue::Size() const {
    return static_cast<int>(IsArray() ? Items().size() : Members().size());
}

const std::vector<JsonValue>& JsonValue::Items() const {
    static const ItemList none;
    return IsArray() ? std::get<ItemList>(content) : none;
}

const std::vector<JsonMember>& JsonValue::Members() const {
    static const MemberList none;
    return IsObject() ? std::get<MemberList>(content) : none;
}

bool JsonValue::Has(std::string_view key) const {
    return Find(key) != nullptr;
}

// Points into the member list, so adding or removing members can leave the result dangling.
// Anything but an object has no members and gives null.
const JsonValue* JsonValue::Find(std::string_view key) const {
    for (const JsonMember& member : Members()) {
        if (member.key == key) {
            return &member.value;
        }
    }
    return nullptr;
}

JsonValue* JsonValue::Find(std::string_view key) {
    // Without as_const this would call itself forever. Casting the const away is allowed because
    // this overload runs only on a value that is not const.
    return const_cast<JsonValue*>(std::as_const(*this).Find(key));
}

const JsonValue& JsonValue::operator[](std::string_view key) const {
    const JsonValue* value = Find(key);
    return value ? *value : Null();
}

// With three items, 3 and -1 both give null, as does any index into something that is not an
// array.
const JsonValue& JsonValue::operator[](int index) const {
    return index >= 0 && index < std::ssize(Items()) ? Items()[index] : Null();
}

JsonValue& JsonValue::Set(std::string_view key, JsonValue value) {
    return Edit(key) = std::move(value);
}

// A missing member is appended at the end, which may move the others and end references to them.
// Set assigns through the result, so replacing a member leaves its position alone.
JsonValue& JsonValue::Edit(std::string_view key) {
    if (IsNull()) {
        content = MemberList();
    }
    if (!IsObject()) {
        throw std::logic_error("Only a JSON object has members");
    }
    if (JsonValue* existing = Find(key)) {
        return *existing;
    }
    return std::get<MemberList>(content).emplace_back(JsonMember{std::string(key), {}}).value;
}

JsonValue& JsonValue::Add(JsonValue item) {
    return EditItems().emplace_back(std::move(item));
}

std::vector<JsonValue>& JsonValue::EditItems() {
    if (IsNull()) {
        content = ItemList();
    }
    if (!IsArray()) {
        throw std::logic_error("Only a JSON array has items");
    }
    return std::get<ItemList>(content);
}

bool JsonValue::Remove(std::string_view key) {
    MemberList* members = std::get_if<MemberList>(&content);
    // The key may be a view of one of this object's own member keys, which erasing moves or
    // destroys, so it is copied first.
    const std::string unwanted(key);
    return members && std::erase_if(*members, [&](const JsonMember& member) { return member.key == unwanted; }) > 0;
}

// Integer 1 equals real 1.0, since kinds that differ are compared as doubles if both are numbers.
// Two integers are compared as integers and stay exact beyond 2^53.
bool JsonValue::operator==(const JsonValue& other) const {
    if (GetKind() != other.GetKind()) {
        return IsNumber() && other.IsNumber() && AsDouble() == other.AsDouble();
    }
    switch (GetKind()) {
        case Kind::Null:
            return true;
        case Kind::Bool:
            return AsBool() == other.AsBool();
        case Kind::Integer:
            return AsInt64() == other.AsInt64();
        case Kind::Real:
            return AsDouble() == other.AsDouble();
        case Kind::String:
            return std::get<std::string>(content) == std::get<std::string>(other.content);
        case Kind::Array:
            return Items() == other.Items();
        case Kind::Object:
            // Equal sizes plus a match for each member here are enough only because keys within an
            // object differ.
            return Size() == other.Size() && std::ranges::all_of(Members(), [&other](const JsonMember& member) {
                       const JsonValue* counterpart = other.Find(member.key);
                       return counterpart && *counterpart == member.value;
                   });
    }
    return false;
}
