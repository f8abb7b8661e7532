/*
 * Supplies the defaults of a component without state: the binary save writes a dummy header which
 * the binary read must consume again, and the JSON save gives null.
 */
#include "game/items/ItemComponent.h"

#include "game/items/BaseItem.h"
#include "game/server/saves/SerializerUtils.h"

namespace Item {

ItemComponent::ItemComponent(ItemComponentDescription* description) : description(description) {}

// Null until the item has been set.
LocalPlayer* ItemComponent::Owner() const {
    return item ? item->Owner() : nullptr;
}

void ItemComponent::WriteSaveData(BinaryWriter& writer) {
    SerializerUtils::WriteDummySerializerHeader(writer);
}

void ItemComponent::ReadSaveData(BinaryReader& reader) {
    SerializerUtils::ReadDummySerializerHeader(reader);
}

Ptr<Utils::JsonNode> ItemComponent::WriteSaveData() {
    return nullptr;
}

void ItemComponent::ReadSaveData(const Utils::JsonNode& /*record*/) {}

}  // namespace Item
