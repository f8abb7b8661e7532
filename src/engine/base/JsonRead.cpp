// The reading of JsonValue, kept apart so that only this file compiles the library that reads JSON. The library checks
// the whole text and lays it out as a tree of its own, which is then copied into values once, each list at its size.

#include "engine/base/Json.h"
#include "engine/base/Text.h"

#include <simdjson.h>

#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace {

/// Copying, comparing and freeing a value are recursive, so this is what keeps them on the stack.
constexpr std::size_t kMaxDepth = 200;
constexpr std::size_t kMaxSize = std::size_t{64} << 20;
/// What each thread's parser keeps between texts; a larger text has its room given back once it has been read.
constexpr std::size_t kKeptCapacity = std::size_t{1} << 20;
constexpr std::size_t kIndexedFromMembers = 16;
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

namespace dom = simdjson::dom;

/// One per thread, as the game data's, the server's and the frame's threads all read JSON.
dom::parser& ThreadParser() {
    thread_local dom::parser parser;
    // A new parser would grow to any depth.
    if (parser.max_depth() != kMaxDepth && parser.allocate(0, kMaxDepth) != simdjson::SUCCESS) {
        throw std::bad_alloc();
    }
    return parser;
}

JsonValue ToArray(dom::array array);
JsonValue ToObject(dom::object object);

/// Hands what the element holds to `make`, so that an item can be made in its place in its list rather than moved
/// there.
template <class Make>
decltype(auto) Convert(dom::element element, Make&& make) {
    switch (element.type()) {
        case dom::element_type::ARRAY:
            return make(ToArray(element.get_array().value_unsafe()));
        case dom::element_type::OBJECT:
            return make(ToObject(element.get_object().value_unsafe()));
        case dom::element_type::INT64:
            return make(element.get_int64().value_unsafe());
        case dom::element_type::UINT64:
            // Only past the largest signed integer, which a value keeps as a real.
            return make(static_cast<double>(element.get_uint64().value_unsafe()));
        case dom::element_type::DOUBLE:
            return make(element.get_double().value_unsafe());
        case dom::element_type::STRING:
            return make(element.get_string().value_unsafe());
        case dom::element_type::BOOL:
            return make(element.get_bool().value_unsafe());
        case dom::element_type::NULL_VALUE:
            break;
    }
    return make(nullptr);
}

JsonValue ToValue(dom::element element) {
    return Convert(element, [](auto&& held) { return JsonValue(std::forward<decltype(held)>(held)); });
}

JsonValue ToArray(dom::array array) {
    std::vector<JsonValue> items;
    items.reserve(array.size());
    for (const dom::element item : array) {
        Convert(item, [&items](auto&& held) { items.emplace_back(std::forward<decltype(held)>(held)); });
    }
    return JsonValue::Array(std::move(items));
}

/// Of a key given twice, the first place and the last value are kept. Most objects have a few members, which are looked
/// through sooner than an index is made; a larger one gets an index. The library's keys stay where they are until the
/// next text, and the members never move, as there is room for all of them from the start.
JsonValue ToObject(dom::object object) {
    std::vector<JsonMember> members;
    members.reserve(object.size());
    std::unordered_map<std::string_view, std::size_t> places;
    for (const dom::key_value_pair member : object) {
        JsonMember* known = nullptr;
        if (members.size() < kIndexedFromMembers) {
            for (JsonMember& earlier : members) {
                if (earlier.key == member.key) {
                    known = &earlier;
                    break;
                }
            }
        } else {
            if (places.empty()) {
                for (std::size_t place = 0; place < members.size(); ++place) {
                    places.emplace(members[place].key, place);
                }
            }
            const auto [place, isNew] = places.try_emplace(member.key, members.size());
            known = isNew ? nullptr : &members[place->second];
        }
        if (known) {
            known->value = ToValue(member.value);
        } else {
            members.push_back({std::string(member.key), ToValue(member.value)});
        }
    }
    return JsonValue::Object(std::move(members));
}

[[noreturn]] void Refuse(simdjson::error_code error) {
    if (error == simdjson::DEPTH_ERROR) {
        throw DataError("JSON is nested too deeply");
    }
    if (error == simdjson::MEMALLOC) {
        throw std::bad_alloc();
    }
    throw DataError(std::string("Malformed JSON: ") + simdjson::error_message(error));
}

}  // namespace

JsonValue JsonValue::Parse(std::string_view text) {
    if (text.size() > kMaxSize) {
        throw DataError("JSON is too large");
    }
    if (text.starts_with(kByteOrderMark)) {
        text.remove_prefix(kByteOrderMark.size());
    }
    dom::parser& parser = ThreadParser();
    struct GiveBackRoom {
        dom::parser& parser;
        ~GiveBackRoom() {
            if (parser.capacity() > kKeptCapacity) {
                parser = dom::parser();
            }
        }
    } giveBack{parser};

    // The library reads a copy of the text with room after it, so a text of any length can be given as it is. Malformed
    // UTF-8 reads as U+FFFD, in a second copy made only for a text that needs it.
    dom::element root;
    simdjson::error_code error = parser.parse(text.data(), text.size()).get(root);
    if (error == simdjson::UTF8_ERROR) {
        const std::string valid = ToValidUtf8(text);
        error = parser.parse(valid.data(), valid.size()).get(root);
    }
    if (error) {
        Refuse(error);
    }
    return ToValue(root);
}

std::optional<JsonValue> JsonValue::TryParse(std::string_view text) {
    try {
        return Parse(text);
    } catch (const DataError&) {
        return std::nullopt;
    }
}
