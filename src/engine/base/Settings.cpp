/*
 * Keeps named text values in one table, which fills itself from the XML files of the assets when
 * it is built. Load and Set then write into the same table, so the latest value for a name wins.
 * Reads all go through Find; the typed ones parse the stored text at each call, and nothing is
 * converted or checked as it is stored.
 */
#include "engine/base/Settings.h"

#include "engine/base/Files.h"
#include "engine/base/PerRun.h"
#include "engine/base/Text.h"
#include "engine/base/Xml.h"

#include <map>

namespace Settings {
namespace {

struct Table {
    Table() {
        for (const Files::Path& file : Files::List(Files::AssetsFolder() / "settings", ".xml")) {
            Read(file);
        }
    }

    // Stores each entry as it is met and returns the names in file order. A name listed twice is
    // returned twice, and its last value stays.
    std::vector<std::string> Read(const Files::Path& file) {
        std::vector<std::string> names;
        for (const XmlElement& entry : XmlElement::Load(file).Children()) {
            if (entry.Name() != "setting" || !entry.HasAttribute("name") || !entry.HasAttribute("value")) {
                throw DataError(entry.Location() + R"(: Expected <setting name="..." value="..."/>)");
            }
            names.push_back(entry.AttributeOr("name"));
            values[names.back()] = entry.AttributeOr("value");
        }
        return names;
    }

    // The transparent comparison lets Find search by string_view without building a string.
    std::map<std::string, std::string, std::less<>> values;
};

}  // namespace

std::optional<std::string> Find(std::string_view name) {
    const Table& table = PerRun<Table>();
    const auto found = table.values.find(name);
    return found == table.values.end() ? std::nullopt : std::optional(found->second);
}

std::string Get(std::string_view name, std::string_view fallback) {
    return Find(name).value_or(std::string(fallback));
}

int GetInt(std::string_view name, int fallback) {
    // A missing setting and one whose text is not a whole number both end in the fallback.
    return ParseInt(Get(name)).value_or(fallback);
}

bool GetBool(std::string_view name, bool fallback) {
    return ParseBool(Get(name)).value_or(fallback);
}

void Set(std::string_view name, std::string_view value) {
    PerRun<Table>().values[std::string(name)] = value;
}

std::vector<std::string> Load(const std::filesystem::path& file) {
    // A document with no setting in it is surely not the file that was meant.
    if (XmlElement::Load(file).Children().empty()) {
        throw DataError(file.string() + ": holds no setting");
    }
    return PerRun<Table>().Read(file);
}

}  // namespace Settings
