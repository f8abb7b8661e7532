/*
 * Creates a scenery item from its reference and places it at the coordinates read from XML.
 */
#include "game/items/references/PlacedPrefabDescription.h"

#include "game/gamedata/descriptions/XmlFields.h"
#include "game/items/kinds/PrefabItem.h"

void PlacedPrefabDescription::DeclareFields(XmlFields& fields) {
    ItemReferenceDescription::DeclareFields(fields);
    fields.Attribute("x", x);
    fields.Attribute("y", y);
    fields.Attribute("z", z);
}

Ptr<Item::BaseItem> PlacedPrefabDescription::CreateItem() const {
    const Ptr<Item::PrefabItem> scenery = As<Item::PrefabItem>(ItemReferenceDescription::CreateItem());
    // Null for an unknown item id; the position is set only on a real item.
    if (scenery) {
        scenery->position = Vec3(x, y, z);
    }
    return scenery;
}
