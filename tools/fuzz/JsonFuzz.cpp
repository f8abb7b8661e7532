#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/base/Json.h"
#include "engine/base/Text.h"

// Each text is read by the game and by the library that writes its JSON. Where both read it, they read the same values,
// in the same order; and what the game reads, it reads the same after writing it. Where only one of them reads a text,
// it is for one of the few reasons that the game means to differ: it reads malformed UTF-8 as U+FFFD, and refuses what
// is nested more than 200 deep and an integer beyond 64 bits, which the other reads as a real.

namespace {

using Library = nlohmann::ordered_json;

constexpr int kMaxDepth = 200;

bool Same(const JsonValue& ours, const Library& theirs) {
    switch (theirs.type()) {
        case Library::value_t::null:
            return ours.IsNull();
        case Library::value_t::boolean:
            return ours.IsBool() && ours.AsBool() == theirs.get<bool>();
        case Library::value_t::number_integer:
            return ours.IsInteger() && ours.AsInt64() == theirs.get<std::int64_t>();
        case Library::value_t::number_unsigned: {
            const auto whole = theirs.get<std::uint64_t>();
            if (std::in_range<std::int64_t>(whole)) {
                return ours.IsInteger() && ours.AsInt64() == static_cast<std::int64_t>(whole);
            }
            return ours.GetKind() == JsonValue::Kind::Real && ours.AsDouble() == static_cast<double>(whole);
        }
        case Library::value_t::number_float:
            return ours.GetKind() == JsonValue::Kind::Real && ours.AsDouble() == theirs.get<double>();
        case Library::value_t::string:
            return ours.IsString() && ours.AsString() == theirs.get_ref<const std::string&>();
        case Library::value_t::array: {
            if (!ours.IsArray() || ours.Items().size() != theirs.size()) {
                return false;
            }
            for (std::size_t index = 0; index < theirs.size(); ++index) {
                if (!Same(ours.Items()[index], theirs[index])) {
                    return false;
                }
            }
            return true;
        }
        case Library::value_t::object: {
            if (!ours.IsObject() || ours.Members().size() != theirs.size()) {
                return false;
            }
            auto member = ours.Members().begin();
            for (const auto& [key, value] : theirs.items()) {
                if (member->key != key || !Same(member->value, value)) {
                    return false;
                }
                ++member;
            }
            return true;
        }
        case Library::value_t::binary:
        case Library::value_t::discarded:
            break;
    }
    return false;
}

/// What the other library came across while reading, even in a value that a repeated key then replaced.
struct Passed {
    int deepest = 0;
    /// A real read from an integer too long for 64 bits.
    bool hugeInteger = false;
};

bool IsHugeInteger(const Library& value) {
    return value.is_number_float() && std::abs(value.get<double>()) >= 0x1p63 &&
           value.get<double>() == std::trunc(value.get<double>());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::optional<JsonValue> ours = JsonValue::TryParse(text);
    // No JSON text holds a raw NUL byte, and the other library ends the text at one.
    const bool holdsNul = text.find('\0') != std::string_view::npos;
    Passed passed;
    const Library::parser_callback_t watch = [&passed](int depth, Library::parse_event_t event, Library& value) {
        if (event == Library::parse_event_t::object_start || event == Library::parse_event_t::array_start) {
            passed.deepest = std::max(passed.deepest, depth + 1);
        }
        passed.hugeInteger = passed.hugeInteger || (event == Library::parse_event_t::value && IsHugeInteger(value));
        return true;
    };
    const Library theirs = holdsNul ? Library(Library::value_t::discarded) : Library::parse(text, watch, false);
    if (ours && holdsNul) {
        std::abort();
    }

    if (ours && !theirs.is_discarded() && !Same(*ours, theirs)) {
        std::abort();
    }
    if (ours && theirs.is_discarded() && ToValidUtf8(text) == text) {
        std::abort();
    }
    if (!ours && !theirs.is_discarded() && passed.deepest <= kMaxDepth && !passed.hugeInteger) {
        std::abort();
    }
    if (ours && JsonValue::Parse(ours->ToString()) != *ours) {
        std::abort();
    }
    return 0;
}
