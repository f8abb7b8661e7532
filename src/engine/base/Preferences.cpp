#include "engine/base/Preferences.h"

#include "engine/base/Files.h"
#include "engine/base/Json.h"
#include "engine/base/Log.h"
#include "engine/base/PerRun.h"

#include <utility>

namespace Preferences {
namespace {

/// A float is kept as {"float": 2}, since JSON alone would not tell it from the int.
constexpr std::string_view kFloatKey = "float";

struct Store {
    Store() {
        const std::optional<std::string> text = Files::Read(file);
        if (!text) {
            return;
        }
        if (std::optional<JsonValue> stored = JsonValue::TryParse(*text); stored && stored->IsObject()) {
            values = std::move(*stored);
            return;
        }
        // The account's identity may still be recovered from it by hand.
        const Files::Path copy = file.string() + ".damaged";
        Files::Write(copy, *text);
        Log::Warning("The preferences cannot be read and start afresh; the old file is kept as {}", copy.string());
    }

    Files::Path file = Files::DataFolder() / "preferences.json";
    JsonValue values = JsonValue::Object();
    bool hasChanges = false;
};

const JsonValue& Get(std::string_view key) {
    return PerRun<Store>().values[key];
}

void Set(std::string_view key, JsonValue value) {
    if (Get(key) == value) {
        return;
    }
    Store& store = PerRun<Store>();
    store.values.Set(key, std::move(value));
    store.hasChanges = true;
}

}  // namespace

bool Has(std::string_view key) {
    return !Get(key).IsNull();
}

std::string GetString(std::string_view key, std::string_view fallback) {
    return Get(key).AsString(fallback);
}

int GetInt(std::string_view key, int fallback) {
    return Get(key).AsInt(fallback);
}

float GetFloat(std::string_view key, float fallback) {
    return Get(key)[kFloatKey].AsFloat(fallback);
}

void SetString(std::string_view key, std::string_view value) {
    Set(key, value);
}

void SetInt(std::string_view key, int value) {
    Set(key, value);
}

void SetFloat(std::string_view key, float value) {
    Set(key, JsonValue::Object({{std::string(kFloatKey), value}}));
}

void Remove(std::string_view key) {
    Store& store = PerRun<Store>();
    store.hasChanges |= store.values.Remove(key);
}

void RemoveAll() {
    Store& store = PerRun<Store>();
    store.values = JsonValue::Object();
    store.hasChanges = true;
}

void Flush() {
    // A failed write is not tried again in every frame; the next change writes everything anyway.
    Store& store = PerRun<Store>();
    if (std::exchange(store.hasChanges, false)) {
        Files::Write(store.file, store.values.ToString(true));
    }
}

}  // namespace Preferences
