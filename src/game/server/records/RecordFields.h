#pragma once

// For the source files that define record classes; their headers need only JsonNode.h.

#include "engine/base/DateTime.h"
#include "engine/base/EnumNames.h"
#include "engine/base/Json.h"
#include "engine/base/JsonWriter.h"
#include "engine/base/OrderedMap.h"
#include "game/server/records/JsonNode.h"

#include <cstdint>
#include <optional>

namespace RecordDetail {

[[noreturn]] void ThrowWrongKind(std::string_view expected);
void WriteRecord(JsonWriter& writer, const Utils::JsonNode* record);
void RegisterClass(std::string_view name, const std::type_info& type, const std::type_info& base,
                   Ptr<Utils::JsonNode> (*create)());

template <class T>
bool IsNull(const T& field) {
    if constexpr (requires { field.IsNull(); }) {
        return field.IsNull();
    } else if constexpr (requires { *field; }) {
        return !field;
    } else {
        return false;
    }
}

/// How one kind of field is written and read.
template <class T>
struct Kind {
    static void Write(JsonWriter& writer, const T& field) { writer.Value(field); }
    static T Read(const JsonValue& value);
};

template <>
bool Kind<bool>::Read(const JsonValue& value);
template <>
int Kind<int>::Read(const JsonValue& value);
template <>
std::int64_t Kind<std::int64_t>::Read(const JsonValue& value);
template <>
float Kind<float>::Read(const JsonValue& value);
template <>
double Kind<double>::Read(const JsonValue& value);
template <>
std::string Kind<std::string>::Read(const JsonValue& value);
template <>
JsonValue Kind<JsonValue>::Read(const JsonValue& value);

template <>
struct Kind<DateTime> {
    static void Write(JsonWriter& writer, DateTime field) { writer.Text(field.ToXml()); }
    static DateTime Read(const JsonValue& value);
};

template <class E>
    requires std::is_enum_v<E>
struct Kind<E> {
    static void Write(JsonWriter& writer, E field) { writer.Text(EnumName(field)); }

    static E Read(const JsonValue& value) {
        const std::optional<E> named = ParseEnum<E>(value.AsString());
        return named ? *named : static_cast<E>(Kind<int>::Read(value));
    }
};

template <class T>
struct Kind<std::optional<T>> {
    static void Write(JsonWriter& writer, const std::optional<T>& field) {
        if (field) {
            Kind<T>::Write(writer, *field);
        } else {
            writer.Value(nullptr);
        }
    }

    static std::optional<T> Read(const JsonValue& value) {
        return value.IsNull() ? std::nullopt : std::optional<T>(Kind<T>::Read(value));
    }
};

template <class T>
struct Kind<Ptr<T>> {
    static void Write(JsonWriter& writer, const Ptr<T>& field) { WriteRecord(writer, field); }
    static Ptr<T> Read(const JsonValue& value) { return Utils::JsonNode::Create<T>(value); }
};

template <class T>
struct Kind<RecordList<T>> {
    static void Write(JsonWriter& writer, const RecordList<T>& field) {
        writer.OpenArray();
        for (const T& element : field) {
            Kind<T>::Write(writer, element);
        }
        writer.CloseArray();
    }

    static RecordList<T> Read(const JsonValue& value) {
        if (!value.IsArray()) {
            ThrowWrongKind("a list");
        }
        RecordList<T> list;
        list = {};
        list.reserve(value.Items().size());
        for (const JsonValue& item : value.Items()) {
            list.push_back(Kind<T>::Read(item));
        }
        return list;
    }
};

template <class T>
struct Kind<OrderedMap<std::string, T>> {
    static void Write(JsonWriter& writer, const OrderedMap<std::string, T>& field) {
        writer.OpenObject();
        for (const auto& [key, element] : field) {
            writer.Key(key);
            Kind<T>::Write(writer, element);
        }
        writer.CloseObject();
    }

    static OrderedMap<std::string, T> Read(const JsonValue& value) {
        if (!value.IsObject()) {
            ThrowWrongKind("an object");
        }
        OrderedMap<std::string, T> map;
        for (const JsonMember& member : value.Members()) {
            map.Set(member.key, Kind<T>::Read(member.value));
        }
        return map;
    }
};

}  // namespace RecordDetail

/// Reads or writes the fields that a record declares.
///
/// A field is a bool, int, std::int64_t, float, double, std::string, DateTime, named enumeration, JsonValue or Ptr to a
/// record, or a RecordList, std::optional or OrderedMap (by text) of those. A std::string element reads null as the
/// empty text; an optional one keeps it.
class RecordFields {
public:
    explicit RecordFields(const JsonValue& source) : source(&source) {}
    explicit RecordFields(JsonWriter& target) : target(&target) {}

    template <class T>
    void Add(std::string_view key, T& field) {
        if (source) {
            if (const JsonValue* value = Find(key)) {
                field = RecordDetail::Kind<T>::Read(*value);
            }
        } else if (!RecordDetail::IsNull(field)) {
            target->Key(key);
            RecordDetail::Kind<T>::Write(*target, field);
        }
    }

    /// The key that was being read when a read failed.
    std::string_view CurrentKey() const { return currentKey; }

private:
    const JsonValue* Find(std::string_view key);

    const JsonValue* source = nullptr;
    JsonWriter* target = nullptr;
    std::string_view currentKey;
};

/// Makes a record class known by its name and its direct base. A class with a protected constructor is abstract.
template <class T, class Base = Utils::JsonNode>
    requires std::is_base_of_v<Base, T>
void RegisterRecord(std::string_view name) {
    Ptr<Utils::JsonNode> (*create)() = nullptr;
    if constexpr (std::is_default_constructible_v<T>) {
        create = []() -> Ptr<Utils::JsonNode> { return Make<T>(); };
    }
    RecordDetail::RegisterClass(name, typeid(T), typeid(Base), create);
}
