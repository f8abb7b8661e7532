/*
 * Turns records into JSON and back, using a registry of record classes that is filled at start-up.
 * Writing looks up the record's dynamic class, adds "_t" if that class has a record base, and lets
 * DeclareFields write the fields. Reading picks the class from "_t" or the declared type, creates
 * the record, and runs the same DeclareFields to fill it. Both directions throw a logic_error for
 * a class that was not registered.
 */
#include "game/server/records/JsonNode.h"

#include "engine/base/Json.h"
#include "game/server/records/RecordFields.h"

#include <fmt/core.h>

#include <stdexcept>
#include <typeindex>
#include <unordered_map>

namespace {

constexpr std::string_view kClassKey = "_t";

struct RecordClass {
    std::string name;
    const std::type_info* base = nullptr;
    /// Null for an abstract class.
    Ptr<Utils::JsonNode> (*create)() = nullptr;

    bool HasRecordBase() const { return *base != typeid(Utils::JsonNode); }
};

struct RecordClasses {
    std::unordered_map<std::type_index, RecordClass> byType;
    // The keys and pointers refer into the elements of byType. That holds because an unordered_map
    // does not move its elements when it grows, but an entry must not be erased from byType alone.
    std::unordered_map<std::string_view, const RecordClass*> byName;
};

// The local static is built on first use, so registration does not depend on the order in which
// globals are initialized.
RecordClasses& Classes() {
    static RecordClasses classes;
    return classes;
}

const RecordClass& ClassOf(const std::type_info& type) {
    const auto found = Classes().byType.find(type);
    if (found == Classes().byType.end()) {
        throw std::logic_error(fmt::format("The record class {} has not been registered", type.name()));
    }
    return found->second;
}

// Walks up the registered bases until it meets the ancestor or a class directly under JsonNode.
// LootCoinRewardNode against LootRewardNode takes two steps, through LootValueRewardNode.
// Comparing addresses is enough, as each class has one entry.
bool IsSameOrDerived(const RecordClass& candidate, const RecordClass& ancestor) {
    const RecordClass* step = &candidate;
    while (step != &ancestor && step->HasRecordBase()) {
        step = &ClassOf(*step->base);
    }
    return step == &ancestor;
}

// A name that is unknown, or that belongs to a class outside the declared one's family, falls back
// to the declared class. The callers' static_cast to the declared type relies on this.
const RecordClass& ClassToBuild(const JsonValue& object, const RecordClass& declared) {
    const JsonValue* key = object.Find(kClassKey);
    if (!key) {
        return declared;
    }
    const auto named = Classes().byName.find(key->AsString());
    return named != Classes().byName.end() && IsSameOrDerived(*named->second, declared) ? *named->second : declared;
}

}  // namespace

void RecordDetail::RegisterClass(std::string_view name, const std::type_info& type, const std::type_info& base,
                                 Ptr<Utils::JsonNode> (*create)()) {
    // Registering the same type again changes nothing; only a second type under a used name is an
    // error.
    const auto [entry, isNew] = Classes().byType.try_emplace(type, RecordClass{std::string(name), &base, create});
    if (isNew && !Classes().byName.try_emplace(entry->second.name, &entry->second).second) {
        throw std::logic_error(fmt::format("Two record classes are named {}", name));
    }
}

void RecordDetail::WriteRecord(JsonWriter& writer, const Utils::JsonNode* record) {
    if (!record) {
        writer.Value(nullptr);
        return;
    }
    writer.OpenObject();
    // typeid gives the actual class behind the reference, so a derived record held through a base
    // handle is written under its own name.
    if (const RecordClass& recordClass = ClassOf(typeid(*record)); recordClass.HasRecordBase()) {
        writer.Key(kClassKey);
        writer.Text(recordClass.name);
    }
    RecordFields fields(writer);
    // Writing only looks at the fields.
    const_cast<Utils::JsonNode*>(record)->DeclareFields(fields);
    writer.CloseObject();
}

namespace Utils {

void JsonNode::DeclareFields(RecordFields&) {}

std::string JsonNode::ToJSONString() const {
    JsonWriter writer;
    RecordDetail::WriteRecord(writer, this);
    return writer.TakeText();
}

JsonValue JsonNode::SerializeNode(const JsonNode& record) {
    return JsonValue::Parse(record.ToJSONString());
}

void JsonNode::Initialize(const JsonValue& object) {
    RecordFields fields(object);
    try {
        DeclareFields(fields);
    } catch (const DataError& error) {
        // Puts the failing key in front of the message. Nested records that are read through here
        // add theirs in turn, which gives a path such as "rewards: count: ...".
        throw DataError(fmt::format("{}: {}", fields.CurrentKey(), error.what()));
    }
}

void JsonNode::InitializeFromText(std::string_view text) {
    if (const std::optional<JsonValue> parsed = JsonValue::TryParse(text)) {
        Initialize(*parsed);
    }
}

Ptr<JsonNode> JsonNode::CreateJSONNode(const JsonValue& object, const std::type_info& declaredClass) {
    if (!object.IsObject()) {
        RecordDetail::ThrowWrongKind("an object");
    }
    const RecordClass& recordClass = ClassToBuild(object, ClassOf(declaredClass));
    // Happens when the declared class is abstract and "_t" is missing or unknown. Callers that
    // read lists of such records have to expect null.
    if (!recordClass.create) {
        return nullptr;
    }
    Ptr<JsonNode> record = recordClass.create();
    record->Initialize(object);
    return record;
}

Ptr<JsonNode> JsonNode::CreateFromText(std::string_view text, const std::type_info& declaredClass) {
    const std::optional<JsonValue> parsed = JsonValue::TryParse(text);
    if (!parsed || !parsed->IsObject()) {
        // An empty object has no "_t" and no fields, so this gives the declared class with its
        // defaults instead of an error.
        return CreateJSONNode(JsonValue::Object(), declaredClass);
    }
    return CreateJSONNode(*parsed, declaredClass);
}

const std::string& JsonNode::NameOf(const std::type_info& recordClass) {
    return ClassOf(recordClass).name;
}

void ThrowWrongRecordClass(const JsonNode& record, const std::type_info& expected) {
    throw DataError(
        fmt::format("Expected a {} but found a {}", JsonNode::NameOf(expected), JsonNode::NameOf(typeid(record))));
}

}  // namespace Utils
