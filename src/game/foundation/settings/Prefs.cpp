/*
 * Keeps typed settings in a table in memory and stores them as one binary file. Load merges the
 * file into the table, the setters and DeleteKey mark the table as changed, and Flush writes it
 * whole if it is marked. The getters look only at the table, so Load has to run before stored
 * values can be seen. The group options at the end are built from two ordinary keys each.
 */
#include "game/foundation/settings/Prefs.h"

#include <variant>

#include "engine/base/DataError.h"
#include "engine/base/OrderedMap.h"
#include "engine/base/PerRun.h"
#include "engine/base/Text.h"
#include "game/server/saves/BinarySaveUtils.h"
#include "game/server/saves/BinaryStream.h"
#include "game/server/storage/DataStorage.h"

PrefKey::PrefKey(BasePrefName name) : text(EnumName(name)) {}

PrefKey::PrefKey(PrefName name) : text(EnumName(name)) {}

namespace Prefs {
namespace {

constexpr std::string_view kFileName = "prefs";

/// In the order of the tags.
using Value = std::variant<int, std::int64_t, float, std::string, bool, DateTime>;
// A tag is the value's index in the variant plus one: float has index 2 and tag 3. The tags are in
// the file, so a new type belongs at the end of both lists, with a case in ReadValue and an
// overload in ValueWriter. Reordering would make existing files read wrongly.
enum Tag : std::uint8_t { DATA_INT = 1, DATA_LONG, DATA_FLOAT, DATA_STRING, DATA_BOOL, DATA_DATE_TIME };

struct Table {
    OrderedMap<std::string, Value> dictionary;
    // Set by changes through Store and DeleteKey, but not by Load, so values that were merely
    // loaded cause no write.
    bool flushFlag = false;
};

// Replaces whatever the key held, even a value of another type, and marks the table even if the
// value is the same.
void Store(const PrefKey& key, Value value) {
    Table& table = PerRun<Table>();
    table.dictionary.Set(key.text, std::move(value));
    table.flushFlag = true;
}

// Points at the entry inside the table, so use it before the table changes again.
const Value* Find(const PrefKey& key) {
    return PerRun<Table>().dictionary.Find(key.text);
}

// The type must match exactly and nothing is converted: a key set to the int 5 throws when read
// with GetLong. The default serves only a missing key.
template <class T>
T Get(const PrefKey& key, T defaultValue) {
    const Value* value = Find(key);
    if (value && !std::holds_alternative<T>(*value)) {
        throw std::invalid_argument("The preference \"" + key.text + "\" holds another type");
    }
    return value ? std::get<T>(*value) : defaultValue;
}

// Each case must read just what ValueWriter writes for that type. Entries follow one another
// without a gap, so a mismatch would shift all that come after.
std::optional<Value> ReadValue(BinaryReader& reader, std::uint8_t tag) {
    switch (tag) {
        case DATA_INT:
            return reader.ReadInt32();
        case DATA_LONG:
            return reader.ReadInt64();
        case DATA_FLOAT:
            return reader.ReadFloat();
        case DATA_STRING:
            return ToValidUtf8(reader.ReadString());
        case DATA_BOOL:
            return reader.ReadBool();
        case DATA_DATE_TIME:
            return Utils::BinarySaveUtils::ReadDateTime(reader);
        default:
            return std::nullopt;
    }
}

struct ValueWriter {
    void operator()(int value) const { writer.WriteInt32(value); }
    void operator()(std::int64_t value) const { writer.WriteInt64(value); }
    void operator()(float value) const { writer.WriteFloat(value); }
    void operator()(const std::string& value) const { writer.WriteString(value); }
    void operator()(bool value) const { writer.WriteBool(value); }
    void operator()(DateTime value) const { Utils::BinarySaveUtils::WriteDateTime(value, writer); }

    BinaryWriter& writer;
};

}  // namespace

void SetValue(const PrefKey& key, bool value) {
    Store(key, value);
}

void SetValue(const PrefKey& key, int value) {
    Store(key, value);
}

void SetValue(const PrefKey& key, std::int64_t value) {
    Store(key, value);
}

void SetValue(const PrefKey& key, float value) {
    Store(key, value);
}

void SetValue(const PrefKey& key, std::string_view value) {
    Store(key, std::string(value));
}

// Without this overload a string literal would go to the bool one, since a pointer turns into bool
// more readily than into a string_view. The pointer must not be null.
void SetValue(const PrefKey& key, const char* value) {
    Store(key, std::string(value));
}

void SetValue(const PrefKey& key, DateTime value) {
    Store(key, value);
}

bool GetBool(const PrefKey& key, bool defaultValue) {
    return Get(key, defaultValue);
}

int GetInt(const PrefKey& key, int defaultValue) {
    return Get(key, defaultValue);
}

std::int64_t GetLong(const PrefKey& key, std::int64_t defaultValue) {
    return Get(key, defaultValue);
}

float GetFloat(const PrefKey& key, float defaultValue) {
    return Get(key, defaultValue);
}

DateTime GetDateTime(const PrefKey& key, DateTime defaultValue) {
    return Get(key, defaultValue);
}

// Unlike the other getters this one does not throw for another type. A key holding the int 3 gives
// none, even when a default is passed.
std::optional<std::string> GetString(const PrefKey& key, std::optional<std::string> defaultValue) {
    const Value* value = Find(key);
    if (!value) {
        return defaultValue;
    }
    const auto* text = std::get_if<std::string>(value);
    return text ? std::optional(*text) : std::nullopt;
}

bool HasKey(const PrefKey& key) {
    return Find(key) != nullptr;
}

bool DeleteKey(const PrefKey& key) {
    Table& table = PerRun<Table>();
    const bool existed = table.dictionary.Remove(key.text);
    // Removing a missing key asks for no write, but a mark left by an earlier change is kept.
    table.flushFlag = table.flushFlag || existed;
    return existed;
}

void Reset() {
    // The mark is cleared along with the entries. Otherwise the next Flush would overwrite the
    // file with an empty table.
    PerRun<Table>() = {};
}

// An absent file is read as empty bytes. Stored entries replace those of the same key already in
// the table, and other keys stay.
void Load(DataStorage* dataStorage) {
    BinaryReader reader(dataStorage->ReadAllBytes(kFileName).value_or(""));
    try {
        for (int left = reader.ReadInt32(); left > 0; --left) {
            // The order of tag, key and value must stay the same as in Flush.
            const std::uint8_t tag = reader.ReadByte();
            const std::string key = ToValidUtf8(reader.ReadString());
            if (std::optional<Value> value = ReadValue(reader, tag)) {
                PerRun<Table>().dictionary.Set(key, std::move(*value));
            }
        }
    } catch (const DataError&) {
        // What came before the damage is kept, and the other keys stay at their defaults.
    }
}

void Flush(DataStorage* dataStorage) {
    Table& table = PerRun<Table>();
    if (!std::exchange(table.flushFlag, false)) {
        return;
    }
    BinaryWriter writer;
    // The count comes first because Load uses it to know how many entries to read. A table with
    // just the bool "sound" is written as 1, then tag 5, the key and the value.
    writer.WriteInt32(table.dictionary.Size());
    for (const auto& [key, value] : table.dictionary) {
        writer.WriteByte(static_cast<std::uint8_t>(DATA_INT + value.index()));
        writer.WriteString(key);
        std::visit(ValueWriter{writer}, value);
    }
    dataStorage->WriteAllBytes(kFileName, writer.Bytes());
}

// The table and its mark are untouched, so a table with unsaved changes makes the file anew at the
// next Flush.
void DeleteFromStorage(DataStorage* dataStorage) {
    dataStorage->Delete(kFileName);
}

}  // namespace Prefs

namespace Utils::PrefUtils {

// There is no separator: "Nudges" gives "Nudgesoption".
std::string GetGroupOptionStorageName(std::string_view prefName) {
    return std::string(prefName) + "option";
}

// The switch is stored under prefName itself. Choosing "b" for "Nudges" sets Nudges to true and
// Nudgesoption to "b", and a later none only turns Nudges to false.
void SetGroupOption(std::string_view prefName, std::optional<std::string> optionName) {
    Prefs::SetValue(prefName, optionName.has_value());
    if (optionName) {
        Prefs::SetValue(GetGroupOptionStorageName(prefName), *optionName);
    }
}

// Does not look at the switch, so a group that is off still gives its stored option.
std::optional<std::string> GetGroupOption(std::string_view prefName, std::optional<std::string> defaultOptionName) {
    return Prefs::GetString(GetGroupOptionStorageName(prefName), std::move(defaultOptionName));
}

bool IsGroupOptionOn(std::string_view prefName, std::string_view optionName,
                     std::optional<std::string> defaultOptionName) {
    // The default option counts only when the switch is on and no option is stored. None equals no
    // name, so the answer is then false.
    return Prefs::GetBool(prefName) && GetGroupOption(prefName, std::move(defaultOptionName)) == optionName;
}

}  // namespace Utils::PrefUtils
