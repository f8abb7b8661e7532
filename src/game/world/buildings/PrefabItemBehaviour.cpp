/*
 * Describes scenery by the name of a prefab, makes items from that description and moves a scene
 * object to the position its item holds. The behaviour does this once when it starts, so a later
 * change of the item's position needs another call to UpdatePosition.
 */
#include "game/world/buildings/PrefabItemBehaviour.h"

#include "engine/scene/SceneObject.h"
#include "game/gamedata/descriptions/XmlFields.h"
#include "game/items/kinds/PrefabItem.h"

void PrefabItemDescription::DeclareFields(XmlFields& fields) {
    ItemDescription::DeclareFields(fields);
    fields.Attribute("prefabName", prefabName);
}

Ptr<Item::BaseItem> PrefabItemDescription::CreateItem() {
    return CreatePrefabItem();
}

Ptr<Item::PrefabItem> PrefabItemDescription::CreatePrefabItem() {
    return Make<Item::PrefabItem>(this);
}

Item::PrefabItem* PrefabItemBehaviour::GetPrefabItem() const {
    return As<Item::PrefabItem>(baseItem);
}

void PrefabItemBehaviour::UpdatePosition() {
    if (const Item::PrefabItem* item = GetPrefabItem()) {
        Object()->SetPosition(item->position);
    }
}
