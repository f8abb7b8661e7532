#pragma once

#include <string>
#include <string_view>

#include "game/gamedata/descriptions/DescriptionDatabase.h"

/// Game data for a test, which starts with none. Records are given without the root element:
///
///     GameData::Load(R"(<level id="12001" level="1" exp="10"/> <level id="12002" level="2" exp="30"/>)");
namespace GameData {

/// Adds the records, each in place of any that has its id. So it can also change the real data.
void Load(std::string_view records);
/// Replaces everything by the built-in balance file.
void LoadReal();

/// Reads one element as a T, whatever its name, without registering it.
template <class T>
Ptr<T> Parse(std::string_view element) {
    Ptr<T> description = Make<T>();
    description->InitializeFromXml(XmlElement::Parse(element));
    return description;
}

/// The registered description, which throws when followed if there is no such T.
template <class T>
Ptr<T> Find(int id) {
    return DescriptionDatabase::FindDescription<T>(id);
}

/// What the description writes back, as an element of that name.
std::string Write(const Description& description, std::string_view elementName);
/// "variable: old -> new" for each difference.
std::vector<std::string> Differences(const Description& newer, const Description& older);

}  // namespace GameData
