// The writing of JsonValue, kept apart so that only this file compiles the library that writes JSON.

#include "engine/base/Json.h"
#include "engine/base/JsonWriter.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

// The library writes everything on one line, without added spaces, when the indent is negative.
constexpr int kOneLine = -1;

using LibraryJson = nlohmann::ordered_json;

// Makes 3.0 come out as "3" instead of "3.0". Up to 2^53 each whole number has an exact double,
// and larger ones stay reals. NaN is unequal to itself and infinity exceeds the limit, so both
// reach the library as reals, which it writes as null.
LibraryJson RealToLibrary(double real) {
    constexpr double kLargestExactInteger = 0x1p53;
    if (real == std::trunc(real) && std::abs(real) <= kLargestExactInteger) {
        return static_cast<std::int64_t>(real);
    }
    return real;
}

// Copies the whole tree recursively into the library's type. ToString needs this only for indented
// text.
LibraryJson ToLibrary(const JsonValue& value) {
    switch (value.GetKind()) {
        case JsonValue::Kind::Null:
            break;
        case JsonValue::Kind::Bool:
            return value.AsBool();
        case JsonValue::Kind::Integer:
            return value.AsInt64();
        case JsonValue::Kind::Real:
            return RealToLibrary(value.AsDouble());
        case JsonValue::Kind::String:
            return value.AsString();
        case JsonValue::Kind::Array: {
            LibraryJson::array_t items;
            for (const JsonValue& item : value.Items()) {
                items.push_back(ToLibrary(item));
            }
            return items;
        }
        case JsonValue::Kind::Object: {
            LibraryJson::object_t members;
            // Growing would copy the members deeply, since their keys are const.
            members.reserve(value.Members().size());
            for (const JsonMember& member : value.Members()) {
                members.emplace_back(member.key, ToLibrary(member.value));
            }
            return members;
        }
    }
    return nullptr;
}

std::string Dump(const LibraryJson& json, int indent = kOneLine) {
    return json.dump(indent, ' ', false, LibraryJson::error_handler_t::replace);
}

// Accepts printable ASCII except the quote and the backslash. Bytes of 0x80 and above fail whether
// char is signed or not: they are either negative or greater than '~'. An empty string passes.
bool NeedsNoEscaping(std::string_view string) {
    return std::ranges::all_of(string, [](char c) { return c >= ' ' && c <= '~' && c != '"' && c != '\\'; });
}

}  // namespace

// Must run exactly once before each value or key, as a second call would add a stray comma.
void JsonWriter::BeginValue() {
    if (followsValue) {
        text += ',';
    }
    followsValue = true;
}

// The container is itself a value of its parent, so it may need a comma before it. Clearing the
// flag then spares its first entry one.
void JsonWriter::Open(char bracket) {
    BeginValue();
    text += bracket;
    followsValue = false;
}

void JsonWriter::Close(char bracket) {
    text += bracket;
    // A closed container counts as a finished value, even when empty, so whatever follows it gets
    // a comma.
    followsValue = true;
}

// For {"a":1,"b":2}, the key "b" gets its comma through Text. The flag is then cleared so that no
// comma comes between the colon and 2.
void JsonWriter::Key(std::string_view key) {
    Text(key);
    text += ':';
    followsValue = false;
}

void JsonWriter::Text(std::string_view string) {
    BeginValue();
    if (NeedsNoEscaping(string)) {
        text.append(1, '"').append(string).append(1, '"');
    } else {
        // The library adds the quotes here along with the escapes.
        text += Dump(string);
    }
}

void JsonWriter::Value(const JsonValue& value) {
    switch (value.GetKind()) {
        case JsonValue::Kind::Null:
            BeginValue();
            text += "null";
            break;
        case JsonValue::Kind::Bool:
            BeginValue();
            text += value.AsBool() ? "true" : "false";
            break;
        case JsonValue::Kind::Integer:
            BeginValue();
            text += std::to_string(value.AsInt64());
            break;
        case JsonValue::Kind::Real:
            BeginValue();
            text += Dump(RealToLibrary(value.AsDouble()));
            break;
        case JsonValue::Kind::String:
            // Text calls BeginValue itself, so this case must not.
            Text(value.AsString());
            break;
        case JsonValue::Kind::Array:
            OpenArray();
            for (const JsonValue& item : value.Items()) {
                Value(item);
            }
            CloseArray();
            break;
        case JsonValue::Kind::Object:
            OpenObject();
            for (const JsonMember& member : value.Members()) {
                Key(member.key);
                Value(member.value);
            }
            CloseObject();
            break;
    }
}

// Both routes turn reals into text through RealToLibrary and Dump, so numbers read the same
// whether indented or not.
std::string JsonValue::ToString(bool indented) const {
    constexpr int kIndent = 2;
    if (indented) {
        return Dump(ToLibrary(*this), kIndent);
    }
    // Written as it is walked: a copy in the library's own kind first would cost as much again as the writing.
    JsonWriter writer;
    writer.Value(*this);
    return writer.TakeText();
}
