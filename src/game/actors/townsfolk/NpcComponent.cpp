#include "game/actors/townsfolk/NpcComponent.h"

#include "game/avatars/DefaultCustomizationDescription.h"
#include "game/gamedata/descriptions/XmlFields.h"
#include "game/items/ItemComponent.h"

void NpcComponentDescription::DeclareFields(XmlFields& fields) {
    ItemComponentDescription::DeclareFields(fields);
    fields.Children("defaultCustomization", defaultCustomizationDescriptions);
}

Ptr<Item::ItemComponent> NpcComponentDescription::CreateComponent() {
    // TODO(actors): the NpcComponent with its behaviour, and the description's triggers and seasonal looks.
    return nullptr;
}
