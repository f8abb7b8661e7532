// The reading and writing of JsonValue, kept apart so that only this file compiles the JSON library.

#include "engine/base/Json.h"
#include "engine/base/JsonWriter.h"
#include "engine/base/Text.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <map>
#include <utility>

namespace {

/// Copying, comparing and freeing a value are recursive, so this is what keeps them on the stack.
constexpr std::size_t kMaxDepth = 200;
constexpr std::size_t kMaxSize = std::size_t{64} << 20;
constexpr int kOneLine = -1;
constexpr std::size_t kIndexedFromMembers = 16;

using LibraryJson = nlohmann::ordered_json;

/// The items and members of every container still open wait on two stacks, the innermost's on top, so that each array
/// and object is given a list of its own only once it is whole, of just the size that it needs.
class ValueBuilder final : public nlohmann::json_sax<LibraryJson> {
public:
    JsonValue TakeResult() { return std::move(result); }

    bool null() override { return Put(nullptr); }
    bool boolean(bool value) override { return Put(value); }
    bool number_integer(std::int64_t value) override { return Put(value); }
    bool number_float(double value, const std::string&) override { return Put(value); }
    bool string(std::string& value) override { return Put(std::move(value)); }
    bool binary(binary_t&) override { return false; }
    bool start_object(std::size_t) override { return Open(true); }
    bool start_array(std::size_t) override { return Open(false); }

    bool end_object() override {
        const std::size_t first = open.back().first;
        std::vector<JsonMember> own(std::make_move_iterator(members.begin() + static_cast<std::ptrdiff_t>(first)),
                                    std::make_move_iterator(members.end()));
        members.resize(first);
        open.pop_back();
        return Put(JsonValue::Object(std::move(own)));
    }

    bool end_array() override {
        const std::size_t first = open.back().first;
        std::vector<JsonValue> own(std::make_move_iterator(items.begin() + static_cast<std::ptrdiff_t>(first)),
                                   std::make_move_iterator(items.end()));
        items.resize(first);
        open.pop_back();
        return Put(JsonValue::Array(std::move(own)));
    }

    bool number_unsigned(std::uint64_t value) override {
        return std::in_range<std::int64_t>(value) ? Put(value) : Put(static_cast<double>(value));
    }

    bool key(std::string& name) override {
        open.back().currentPlace = PlaceOf(open.back(), name);
        return true;
    }

    bool parse_error(std::size_t position, const std::string&, const nlohmann::detail::exception&) override {
        // The library's own message quotes the text, which may hold a token.
        throw DataError("Malformed JSON at byte " + std::to_string(position));
    }

private:
    struct Container {
        bool isObject = false;
        /// Where its items or members begin on their stack.
        std::size_t first = 0;
        /// By key, the place of each member on the stack, once the object is large enough for an index.
        std::map<std::string, std::size_t> places;
        std::size_t currentPlace = 0;
    };

    /// Where the object's member of that name is, added on top when it is new. Most objects have a few members, which
    /// are looked through sooner than an index is made; a larger one gets an index.
    std::size_t PlaceOf(Container& object, std::string& name) {
        const auto begin = members.begin() + static_cast<std::ptrdiff_t>(object.first);
        if (members.size() - object.first < kIndexedFromMembers) {
            const auto known =
                std::find_if(begin, members.end(), [&](const JsonMember& member) { return member.key == name; });
            if (known != members.end()) {
                return static_cast<std::size_t>(known - members.begin());
            }
        } else {
            if (object.places.empty()) {
                for (std::size_t place = object.first; place < members.size(); ++place) {
                    object.places.emplace(members[place].key, place);
                }
            }
            const auto [place, isNew] = object.places.try_emplace(name, members.size());
            if (!isNew) {
                return place->second;
            }
        }
        members.push_back({std::move(name), {}});
        return members.size() - 1;
    }

    bool Open(bool isObject) {
        if (open.size() >= kMaxDepth) {
            throw DataError("JSON is nested too deeply");
        }
        open.push_back({.isObject = isObject, .first = isObject ? members.size() : items.size()});
        return true;
    }

    bool Put(JsonValue value) {
        if (open.empty()) {
            result = std::move(value);
        } else if (const Container& container = open.back(); container.isObject) {
            members[container.currentPlace].value = std::move(value);
        } else {
            items.push_back(std::move(value));
        }
        return true;
    }

    std::vector<Container> open;
    std::vector<JsonValue> items;
    std::vector<JsonMember> members;
    JsonValue result;
};

LibraryJson RealToLibrary(double real) {
    constexpr double kLargestExactInteger = 0x1p53;
    if (real == std::trunc(real) && std::abs(real) <= kLargestExactInteger) {
        return static_cast<std::int64_t>(real);
    }
    return real;
}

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

bool NeedsNoEscaping(std::string_view string) {
    return std::ranges::all_of(string, [](char c) { return c >= ' ' && c <= '~' && c != '"' && c != '\\'; });
}

}  // namespace

void JsonWriter::BeginValue() {
    if (followsValue) {
        text += ',';
    }
    followsValue = true;
}

void JsonWriter::Open(char bracket) {
    BeginValue();
    text += bracket;
    followsValue = false;
}

void JsonWriter::Close(char bracket) {
    text += bracket;
    followsValue = true;
}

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

JsonValue JsonValue::Parse(std::string_view text) {
    if (text.size() > kMaxSize) {
        throw DataError("JSON is too large");
    }
    // No JSON text holds a raw NUL byte, and the library would stop reading at one and take what came before.
    if (const std::size_t nul = text.find('\0'); nul != std::string_view::npos) {
        throw DataError("Malformed JSON at byte " + std::to_string(nul));
    }
    ValueBuilder builder;
    LibraryJson::sax_parse(ToValidUtf8(text), &builder);
    return builder.TakeResult();
}

std::optional<JsonValue> JsonValue::TryParse(std::string_view text) {
    try {
        return Parse(text);
    } catch (const DataError&) {
        return std::nullopt;
    }
}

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
