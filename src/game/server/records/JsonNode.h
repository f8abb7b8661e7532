#pragma once

// Records: the plain data that is saved or exchanged as JSON. What a caller may rely on:
//  - A null text, list or record is left out of the JSON; numbers and booleans are always written.
//  - A record whose class derives from another record class names its class under "_t".
//  - Reading ignores unknown keys and keeps the defaults of missing ones. A value that does not fit its field ends the
//    whole read with a DataError.
// A new record class declares its fields in DeclareFields and is added with RegisterRecord (see RecordFields.h).

#include "engine/base/Handles.h"

#include <initializer_list>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

class JsonValue;
class RecordFields;

/// A list field of a record. It is a vector that is null, and so left out of the JSON, until something is added or
/// assigned to it: `node.layouts = {}` writes an empty list.
template <class T>
class RecordList : public std::vector<T> {
public:
    RecordList& operator=(std::vector<T> elements) {
        this->swap(elements);
        assigned = true;
        return *this;
    }

    RecordList& operator=(std::initializer_list<T> elements) { return *this = std::vector<T>(elements); }

    bool IsNull() const { return !assigned && this->empty(); }

    void SetNull() {
        this->clear();
        assigned = false;
    }

private:
    bool assigned = false;
};

namespace Utils {

/// The base of every record.
class JsonNode : public Managed {
public:
    /// Adds the base class's fields, then this class's. The one list serves both reading and writing.
    virtual void DeclareFields(RecordFields& fields);

    std::string ToJSONString() const;
    static JsonValue SerializeNode(const JsonNode& record);

    /// Fills the fields from a JSON object. Anything else leaves the record as it is.
    void Initialize(const JsonValue& object);
    void InitializeFromText(std::string_view text);

    /// Reads a T, or the subclass that "_t" names. Text that is not a JSON object gives a T with its defaults. The
    /// result is null only when T is abstract and no subclass is named.
    template <class T>
    static Ptr<T> Create(std::string_view text) {
        return static_cast<T*>(CreateFromText(text, typeid(T)).Get());
    }

    /// The same from a parsed value, which must be an object.
    template <class T, std::same_as<JsonValue> Value>
    static Ptr<T> Create(const Value& object) {
        return static_cast<T*>(CreateJSONNode(object, typeid(T)).Get());
    }

    static Ptr<JsonNode> CreateJSONNode(const JsonValue& object, const std::type_info& declaredClass);

    /// The name under which a record class was registered.
    static const std::string& NameOf(const std::type_info& recordClass);

protected:
    JsonNode() = default;

private:
    static Ptr<JsonNode> CreateFromText(std::string_view text, const std::type_info& declaredClass);
};

[[noreturn]] void ThrowWrongRecordClass(const JsonNode& record, const std::type_info& expected);

}  // namespace Utils

/// The record as the class that its reader expects. Throws a DataError when it is of another.
template <class T>
const T& RecordAs(const Utils::JsonNode& record) {
    const T* typed = dynamic_cast<const T*>(&record);
    if (!typed) {
        Utils::ThrowWrongRecordClass(record, typeid(T));
    }
    return *typed;
}
