/*
 * Creates items from references in the game data. The base class looks up the item description by
 * id, lets it create the item, and then has each component adjust that item; subclasses call this
 * first and add their own state to the result.
 */
#include "game/items/references/ItemReferenceDescription.h"

#include "game/gamedata/descriptions/DescriptionDatabase.h"
#include "game/gamedata/descriptions/XmlFields.h"
#include "game/items/BaseItem.h"
#include "game/items/ItemXmlToTypeMappings.h"
#include "game/items/Stackable.h"

void ItemReferenceComponentDescription::DeclareFields(XmlFields& fields) {
    Description::DeclareFields(fields);
    fields.Attribute("itemId", itemId);
}

void ItemReferenceDescription::DeclareFields(XmlFields& fields) {
    Description::DeclareFields(fields);
    fields.Attribute("itemId", itemId);
    fields.Kinds<ItemReferenceComponentXmlToTypeMappings>(components);
}

Ptr<Item::BaseItem> ItemReferenceDescription::CreateItem() const {
    auto* description = DescriptionDatabase::FindDescription<ItemDescription>(itemId);
    if (!description) {
        return nullptr;
    }
    const Ptr<Item::BaseItem> item = description->CreateItem();
    // Components are applied in list order, so a later one sees, and can override, what an earlier
    // one did.
    for (const ItemReferenceComponentDescription* component : components) {
        component->Apply(*item);
    }
    return item;
}

void ResourceDescription::DeclareFields(XmlFields& fields) {
    ItemReferenceDescription::DeclareFields(fields);
    fields.Attribute("count", count);
}

Ptr<Item::BaseItem> ResourceDescription::CreateItem() const {
    const Ptr<Item::BaseItem> item = ItemReferenceDescription::CreateItem();
    // Both checks are needed: the id may name no description, and an item that does not stack is
    // returned without a count.
    if (item && item->GetStackable()) {
        item->GetStackable()->SetCount(count);
    }
    return item;
}
