/*
 * Builds the starting items of a new player from the references read from XML. Each reference
 * creates its own item, and the one for player properties also sets the starting level.
 */
#include "game/items/references/InitialItemsDescription.h"

#include "game/gamedata/descriptions/XmlFields.h"
#include "game/items/ItemXmlToTypeMappings.h"
#include "game/items/levels/PlayerPropertiesItem.h"

void InitialItemsDescription::DeclareFields(XmlFields& fields) {
    Description::DeclareFields(fields);
    fields.Kinds<ItemReferenceXmlToTypeMappings>(initialItems);
}

std::vector<Ptr<Item::BaseItem>> InitialItemsDescription::CreateItems() const {
    std::vector<Ptr<Item::BaseItem>> items;
    for (const ItemReferenceDescription* reference : initialItems) {
        // A null result is kept, so the list lines up with initialItems and callers must check
        // each entry.
        items.push_back(reference->CreateItem());
    }
    return items;
}

void InitialPlayerPropertiesDescription::DeclareFields(XmlFields& fields) {
    ItemReferenceDescription::DeclareFields(fields);
    fields.Attribute("levelId", levelId);
}

Ptr<Item::BaseItem> InitialPlayerPropertiesDescription::CreateItem() const {
    const Ptr<PlayerPropertiesItem> properties = As<PlayerPropertiesItem>(ItemReferenceDescription::CreateItem());
    // An unknown item id gives null here, and null is then returned.
    if (properties) {
        properties->SetLevelById(levelId);
    }
    return properties;
}
