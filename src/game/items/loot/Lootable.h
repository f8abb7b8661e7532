#pragma once

#include <string_view>

#include "game/gamedata/descriptions/DescriptionLoader.h"

class LootDescription;
class Loots;
class XmlElement;
class XmlFields;

/// A description's loot table: the one its "lootId" names, or else one written inside it.
class Lootable : public Managed {
public:
    explicit Lootable(int linkedLootDescriptionId) : linkedTable(linkedLootDescriptionId) {}
    explicit Lootable(LootDescription* lootDescription);

    /// For an owner's DeclareFields.
    static void DeclareField(XmlFields& fields, Ptr<Lootable>& field, std::string_view childElementName = "loot");
    /// Null when the element has neither.
    static Ptr<Lootable> ParseXml(const XmlElement& element, std::string_view childElementName = "loot");
    /// Always writes the table itself.
    void AddToXmlElement(const XmlElement& element, std::string_view elementName) const;

    /// Both are null while the id names no table.
    LootDescription* GetLootDescription() const;
    Ptr<Loots> CreateLoots() const;

private:
    DescriptionLink<LootDescription> linkedTable;
    Ptr<LootDescription> inlineTable;
};
