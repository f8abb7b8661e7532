/*
 * Reads, writes and resolves a loot table that is either linked by id or held inline. Parsing
 * fills one of the two, and GetLootDescription hides which one from the callers.
 */
#include "game/items/loot/Lootable.h"

#include "game/gamedata/descriptions/XmlFields.h"
#include "game/items/loot/LootDescription.h"

Lootable::Lootable(LootDescription* lootDescription) : inlineTable(lootDescription) {}

void Lootable::DeclareField(XmlFields& fields, Ptr<Lootable>& field, std::string_view childElementName) {
    if (fields.IsReading()) {
        field = ParseXml(fields.Element(), childElementName);
        return;
    }
    // Writing goes through a local pointer to the resolved table, so the field itself stays as it
    // is.
    Ptr<LootDescription> table = field ? field->GetLootDescription() : nullptr;
    fields.Child(childElementName, table);
}

Ptr<Lootable> Lootable::ParseXml(const XmlElement& element, std::string_view childElementName) {
    // A lootId other than 0 wins, and the child element is then not read at all.
    if (const int lootId = ParseIntXmlAttribute(element, "lootId"); lootId != 0) {
        return Make<Lootable>(lootId);
    }
    const auto table = ParseDescriptionFromChildXmlElement<LootDescription>(element, childElementName);
    return table ? Make<Lootable>(table.Get()) : nullptr;
}

void Lootable::AddToXmlElement(const XmlElement& element, std::string_view elementName) const {
    AddXmlElementFromDescription(element, elementName, GetLootDescription());
}

LootDescription* Lootable::GetLootDescription() const {
    return inlineTable ? inlineTable.Get() : linkedTable.Get();
}

Ptr<Loots> Lootable::CreateLoots() const {
    // Resolved at the time of the call, not when parsed.
    const LootDescription* loot = GetLootDescription();
    return loot ? loot->CreateLoots() : nullptr;
}
