/*
 * Keeps records as JSON text in the preferences. The key depends only on the prefix and the class,
 * so storing a second record of a class replaces the first.
 */
#include "game/server/storage/JsonStorage.h"

#include "engine/base/Json.h"
#include "engine/base/Log.h"
#include "engine/base/Preferences.h"

#include <utility>

JsonStorage::JsonStorage(std::string prefix) : prefix(std::move(prefix)) {}

void JsonStorage::Store(const Utils::JsonNode& record) const {
    // typeid sees the record's actual class, so one passed by a base reference is still found
    // under its own class.
    Preferences::SetString(KeyOf(typeid(record)), record.ToJSONString());
}

std::string JsonStorage::KeyOf(const std::type_info& recordClass) const {
    return prefix + Utils::JsonNode::NameOf(recordClass);
}

Ptr<Utils::JsonNode> JsonStorage::Retrieve(const std::type_info& recordClass) const {
    if (!Has(recordClass)) {
        return nullptr;
    }
    const std::string key = KeyOf(recordClass);
    try {
        return Utils::JsonNode::CreateJSONNode(JsonValue::Parse(Preferences::GetString(key)), recordClass);
    } catch (const DataError&) {
        // The error could quote the text, which may hold an access token.
        Log::Warning("The stored record {} cannot be read", key);
        // The unreadable text stays stored, so Has remains true while Retrieve gives null, until
        // Clear or the next Store.
        return nullptr;
    }
}

bool JsonStorage::Has(const std::type_info& recordClass) const {
    return Preferences::Has(KeyOf(recordClass));
}

void JsonStorage::Clear(const std::type_info& recordClass) const {
    Preferences::Remove(KeyOf(recordClass));
}
