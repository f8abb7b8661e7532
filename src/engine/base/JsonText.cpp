// The reading and writing of JsonValue, kept apart so that only this file compiles the JSON library.

#include "engine/base/Json.h"
#include "engine/base/JsonWriter.h"
#include "engine/base/Text.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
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
class ValueBuilder {
public:
    JsonValue TakeResult() { return std::move(result); }

    bool null() { return Put(nullptr); }
    bool boolean(bool value) { return Put(value); }
    bool number_integer(std::int64_t value) { return Put(value); }
    bool number_float(double value) { return Put(value); }
    bool string(std::string& value) { return Put(std::move(value)); }
    bool start_object() { return Open(true); }
    bool start_array() { return Open(false); }

    bool end_object() {
        const std::size_t first = open.back().first;
        std::vector<JsonMember> own(std::make_move_iterator(members.begin() + static_cast<std::ptrdiff_t>(first)),
                                    std::make_move_iterator(members.end()));
        members.resize(first);
        open.pop_back();
        return Put(JsonValue::Object(std::move(own)));
    }

    bool end_array() {
        const std::size_t first = open.back().first;
        std::vector<JsonValue> own(std::make_move_iterator(items.begin() + static_cast<std::ptrdiff_t>(first)),
                                   std::make_move_iterator(items.end()));
        items.resize(first);
        open.pop_back();
        return Put(JsonValue::Array(std::move(own)));
    }

    bool number_unsigned(std::uint64_t value) {
        return std::in_range<std::int64_t>(value) ? Put(value) : Put(static_cast<double>(value));
    }

    bool key(std::string& name) {
        open.back().currentPlace = PlaceOf(open.back(), name);
        return true;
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

/// Reads a JSON text straight into a ValueBuilder, a byte at a time, with no copy of the text or of its tokens. A fault
/// is reported at the byte past the last one read, as the first reader of this game did: past the whole of a token that
/// is well formed but out of place, and one past the end for a text cut short.
class TextReader {
public:
    TextReader(std::string_view text, ValueBuilder& builder)
        : begin(text.data()), at(text.data()), end(text.data() + text.size()), builder(builder) {}

    void ReadDocument() {
        SkipByteOrderMark();
        ReadValue();
        SkipSpace();
        if (at != end) {
            Unexpected();
        }
    }

private:
    [[noreturn]] void FailAt(const char* past) const {
        throw DataError("Malformed JSON at byte " + std::to_string(past - begin));
    }
    /// The byte under `at`, or the end, was the first that could not be read.
    [[noreturn]] void Fail() const { FailAt(at + 1); }

    /// Reads the token that starts here, which cannot stand here; one that is itself malformed is reported as that.
    [[noreturn]] void Unexpected() {
        if (at == end) {
            Fail();
        }
        if (*at == '"') {
            ++at;
            ReadString(Scratch());
        } else if (*at == '-' || IsDigit(*at)) {
            ReadNumber(nullptr);
        } else if (*at == 't' || *at == 'f' || *at == 'n') {
            ReadLiteral(*at == 't' ? "true" : *at == 'f' ? "false" : "null");
        } else {
            Fail();
        }
        FailAt(at);
    }

    static bool IsDigit(char c) { return c >= '0' && c <= '9'; }

    void SkipByteOrderMark() {
        if (at != end && *at == '\xEF') {
            ++at;
            for (const char mark : {'\xBB', '\xBF'}) {
                if (at == end || *at != mark) {
                    Fail();
                }
                ++at;
            }
        }
    }

    void SkipSpace() {
        while (at != end && (*at == ' ' || *at == '\t' || *at == '\n' || *at == '\r')) {
            ++at;
        }
    }

    bool Skip(char c) {
        if (at != end && *at == c) {
            ++at;
            return true;
        }
        return false;
    }

    void ReadValue() {
        SkipSpace();
        if (at == end) {
            Fail();
        }
        switch (*at) {
            case '{':
                ++at;
                builder.start_object();
                ReadMembers();
                return;
            case '[':
                ++at;
                builder.start_array();
                ReadItems();
                return;
            case '"': {
                ++at;
                ReadString(Scratch());
                builder.string(scratch);
                return;
            }
            case 't':
                ReadLiteral("true");
                builder.boolean(true);
                return;
            case 'f':
                ReadLiteral("false");
                builder.boolean(false);
                return;
            case 'n':
                ReadLiteral("null");
                builder.null();
                return;
            default:
                if (*at == '-' || IsDigit(*at)) {
                    ReadNumber(&builder);
                    return;
                }
                Fail();
        }
    }

    void ReadMembers() {
        SkipSpace();
        if (Skip('}')) {
            builder.end_object();
            return;
        }
        while (true) {
            SkipSpace();
            if (!Skip('"')) {
                Unexpected();
            }
            ReadString(Scratch());
            builder.key(scratch);
            SkipSpace();
            if (!Skip(':')) {
                Unexpected();
            }
            ReadValue();
            SkipSpace();
            if (Skip('}')) {
                builder.end_object();
                return;
            }
            if (!Skip(',')) {
                Unexpected();
            }
        }
    }

    void ReadItems() {
        SkipSpace();
        if (Skip(']')) {
            builder.end_array();
            return;
        }
        while (true) {
            ReadValue();
            SkipSpace();
            if (Skip(']')) {
                builder.end_array();
                return;
            }
            if (!Skip(',')) {
                Unexpected();
            }
        }
    }

    void ReadLiteral(std::string_view word) {
        for (const char c : word) {
            if (at == end || *at != c) {
                Fail();
            }
            ++at;
        }
    }

    /// A number as the grammar has it: an integer that fits is kept whole, and any other is read as a real.
    void ReadNumber(ValueBuilder* into) {
        const char* const first = at;
        const bool negative = Skip('-');
        if (at == end) {
            Fail();
        }
        if (*at == '0') {
            ++at;
        } else if (IsDigit(*at)) {
            SkipDigits();
        } else {
            Fail();
        }
        bool isInteger = true;
        if (Skip('.')) {
            isInteger = false;
            RequireDigits();
        }
        if (at != end && (*at == 'e' || *at == 'E')) {
            ++at;
            isInteger = false;
            if (at != end && (*at == '+' || *at == '-')) {
                ++at;
            }
            RequireDigits();
        }
        if (isInteger) {
            if (negative) {
                if (std::from_chars(first, at, integer).ec == std::errc()) {
                    if (into) {
                        into->number_integer(integer);
                    }
                    return;
                }
            } else {
                if (std::from_chars(first, at, whole).ec == std::errc()) {
                    if (into) {
                        into->number_unsigned(whole);
                    }
                    return;
                }
            }
        }
        if (std::from_chars(first, at, real).ec != std::errc()) {
            // As strtod reads it: a number too small is near zero, and one too large is refused below.
            real = std::strtod(std::string(first, at).c_str(), nullptr);
        }
        if (!std::isfinite(real)) {
            FailAt(at);
        }
        if (into) {
            into->number_float(real);
        }
    }

    void SkipDigits() {
        while (at != end && IsDigit(*at)) {
            ++at;
        }
    }

    void RequireDigits() {
        if (at == end || !IsDigit(*at)) {
            Fail();
        }
        SkipDigits();
    }

    /// After the opening quote, up to and past the closing one.
    void ReadString(std::string& text) {
        while (true) {
            const char* const run = at;
            while (at != end && static_cast<unsigned char>(*at) >= 0x20 && *at != '"' && *at != '\\' &&
                   static_cast<unsigned char>(*at) < 0x80) {
                ++at;
            }
            text.append(run, at);
            if (at == end || static_cast<unsigned char>(*at) < 0x20) {
                Fail();
            }
            if (*at == '"') {
                ++at;
                return;
            }
            if (*at == '\\') {
                ++at;
                ReadEscape(text);
            } else {
                ReadMultiByte(text);
            }
        }
    }

    void ReadEscape(std::string& text) {
        if (at == end) {
            Fail();
        }
        const char c = *at++;
        switch (c) {
            case '"':
            case '\\':
            case '/':
                text += c;
                return;
            case 'b':
                text += '\b';
                return;
            case 'f':
                text += '\f';
                return;
            case 'n':
                text += '\n';
                return;
            case 'r':
                text += '\r';
                return;
            case 't':
                text += '\t';
                return;
            case 'u':
                break;
            default:
                FailAt(at);
        }
        char32_t codePoint = ReadHex();
        if (codePoint >= 0xD800 && codePoint <= 0xDBFF) {
            if (!Skip('\\')) {
                Fail();
            }
            if (!Skip('u')) {
                Fail();
            }
            const char32_t low = ReadHex();
            if (low < 0xDC00 || low > 0xDFFF) {
                FailAt(at);
            }
            codePoint = 0x10000 + ((codePoint - 0xD800) << 10) + (low - 0xDC00);
        } else if (codePoint >= 0xDC00 && codePoint <= 0xDFFF) {
            FailAt(at);
        }
        AppendUtf8(text, codePoint);
    }

    char32_t ReadHex() {
        char32_t value = 0;
        for (int digit = 0; digit < 4; ++digit) {
            if (at == end) {
                Fail();
            }
            const char c = *at;
            value <<= 4;
            if (IsDigit(c)) {
                value |= static_cast<char32_t>(c - '0');
            } else if (c >= 'a' && c <= 'f') {
                value |= static_cast<char32_t>(c - 'a' + 10);
            } else if (c >= 'A' && c <= 'F') {
                value |= static_cast<char32_t>(c - 'A' + 10);
            } else {
                Fail();
            }
            ++at;
        }
        return value;
    }

    static void AppendUtf8(std::string& text, char32_t codePoint) {
        if (codePoint < 0x80) {
            text += static_cast<char>(codePoint);
        } else if (codePoint < 0x800) {
            text += static_cast<char>(0xC0 | (codePoint >> 6));
            text += static_cast<char>(0x80 | (codePoint & 0x3F));
        } else if (codePoint < 0x10000) {
            text += static_cast<char>(0xE0 | (codePoint >> 12));
            text += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
            text += static_cast<char>(0x80 | (codePoint & 0x3F));
        } else {
            text += static_cast<char>(0xF0 | (codePoint >> 18));
            text += static_cast<char>(0x80 | ((codePoint >> 12) & 0x3F));
            text += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
            text += static_cast<char>(0x80 | (codePoint & 0x3F));
        }
    }

    /// One character of two to four bytes, each in the range that well-formed UTF-8 allows after the ones before it.
    void ReadMultiByte(std::string& text) {
        const auto lead = static_cast<unsigned char>(*at);
        unsigned char low = 0x80;
        unsigned char high = 0xBF;
        int following = 0;
        if (lead >= 0xC2 && lead <= 0xDF) {
            following = 1;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            following = 2;
            low = lead == 0xE0 ? 0xA0 : 0x80;
            high = lead == 0xED ? 0x9F : 0xBF;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            following = 3;
            low = lead == 0xF0 ? 0x90 : 0x80;
            high = lead == 0xF4 ? 0x8F : 0xBF;
        } else {
            Fail();
        }
        const char* const first = at++;
        for (int index = 0; index < following; ++index) {
            const auto byte = at == end ? 0 : static_cast<unsigned char>(*at);
            if (at == end || byte < (index == 0 ? low : 0x80) || byte > (index == 0 ? high : 0xBF)) {
                Fail();
            }
            ++at;
        }
        text.append(first, at);
    }

    /// Emptied for each string, which the builder then takes.
    std::string& Scratch() {
        scratch.clear();
        return scratch;
    }

    const char* const begin;
    const char* at;
    const char* const end;
    ValueBuilder& builder;
    // Kept here rather than on the stack of each call, as most values are read in a call of their own.
    std::string scratch;
    std::int64_t integer = 0;
    std::uint64_t whole = 0;
    double real = 0;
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
    const std::string valid = ToValidUtf8(text);
    ValueBuilder builder;
    TextReader(valid, builder).ReadDocument();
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
