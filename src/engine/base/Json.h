#pragma once

#include "engine/base/DataError.h"

#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

struct JsonMember;

/// A plain JSON value, copied deeply. Objects keep their members in the order they were added.
///
/// Reading is forgiving: asking a value for what it is not gives the fallback, null or an empty list, so that
/// `answer["error"]["code"].AsInt()` is safe on any input.
class JsonValue {
public:
    enum class Kind { Null, Bool, Integer, Real, String, Array, Object };

    JsonValue();
    JsonValue(std::nullptr_t);
    JsonValue(bool value);
    JsonValue(std::int64_t value);
    template <std::integral T>
    JsonValue(T value) : JsonValue(static_cast<std::int64_t>(value)) {}
    /// Kept as the double nearest to its shortest text, so that 0.1f is written "0.1".
    JsonValue(float value);
    JsonValue(double value);
    JsonValue(const char* value);
    JsonValue(std::string value);
    JsonValue(std::string_view value);
    /// None gives null.
    JsonValue(const std::optional<std::string>& value);
    /// Stops a pointer from passing for a bool.
    JsonValue(const void*) = delete;

    JsonValue(const JsonValue& other);
    JsonValue(JsonValue&& other) noexcept;
    JsonValue& operator=(JsonValue other) noexcept;
    ~JsonValue();

    static JsonValue Array();
    static JsonValue Array(std::vector<JsonValue> items);
    static JsonValue Object();
    /// `JsonValue::Object({{"id", 3}, {"name", "Ada"}})`. The keys must differ.
    static JsonValue Object(std::vector<JsonMember> members);

    /// Throws a DataError. Of a key given twice, the first place and the last value are kept.
    static JsonValue Parse(std::string_view text);
    static std::optional<JsonValue> TryParse(std::string_view text);

    Kind GetKind() const { return static_cast<Kind>(content.index()); }
    bool IsNull() const { return GetKind() == Kind::Null; }
    bool IsBool() const { return GetKind() == Kind::Bool; }
    bool IsInteger() const { return GetKind() == Kind::Integer; }
    bool IsNumber() const { return IsInteger() || GetKind() == Kind::Real; }
    bool IsString() const { return GetKind() == Kind::String; }
    bool IsArray() const { return GetKind() == Kind::Array; }
    bool IsObject() const { return GetKind() == Kind::Object; }

    bool AsBool(bool fallback = false) const;
    /// A fraction is cut off. A number that does not fit gives the fallback.
    int AsInt(int fallback = 0) const;
    std::int64_t AsInt64(std::int64_t fallback = 0) const;
    float AsFloat(float fallback = 0) const;
    double AsDouble(double fallback = 0) const;
    std::string AsString(std::string_view fallback = "") const;
    /// None for anything but a string.
    std::optional<std::string> AsOptionalString() const;

    /// The number of items or members.
    int Size() const;
    const std::vector<JsonValue>& Items() const;
    const std::vector<JsonMember>& Members() const;
    bool Has(std::string_view key) const;
    const JsonValue* Find(std::string_view key) const;
    JsonValue* Find(std::string_view key);
    const JsonValue& operator[](std::string_view key) const;
    const JsonValue& operator[](int index) const;

    /// Null becomes an object, or an array for Add and EditItems; a value of any other kind throws. What they return
    /// is good until this value next changes. Replacing a member keeps its place.
    JsonValue& Set(std::string_view key, JsonValue value);
    /// The member, added as null when it is missing.
    JsonValue& Edit(std::string_view key);
    JsonValue& Add(JsonValue item);
    std::vector<JsonValue>& EditItems();
    bool Remove(std::string_view key);

    /// A whole real is written without a fraction, NaN and infinity as null, and malformed UTF-8 as U+FFFD.
    std::string ToString(bool indented = false) const;

    /// Numbers compare by value, and members in any order.
    bool operator==(const JsonValue& other) const;

private:
    std::variant<std::monostate, bool, std::int64_t, double, std::string, std::vector<JsonValue>,
                 std::vector<JsonMember>>
        content;
};

struct JsonMember {
    std::string key;
    JsonValue value;
};
