/*
 * Builds an item from its description, with one component for each component description that
 * yields one, and passes ownership changes and saving on to those components. Saved component data
 * is matched by description id, not by position. There are two saved forms: the binary one is a
 * plain sequence and fails on an unknown component, while the record form passes over it. Cloning
 * goes through the saved state, so what is not saved is not copied.
 */
#include "game/items/BaseItem.h"

#include <typeinfo>

#include "engine/base/DataError.h"
#include "game/foundation/shell/MainController.h"
#include "game/items/LocalPlayer.h"
#include "game/items/Stackable.h"
#include "game/items/UniqueIdCreator.h"
#include "game/server/records/ItemNodes.h"
#include "game/server/saves/GameSerializer.h"
#include "game/server/saves/SerializerUtils.h"

namespace Item {

BaseItem::BaseItem(ItemDescription* description) : description(description) {
    for (ItemComponentDescription* componentDescription : this->description->ComponentDescriptions()) {
        if (const Ptr<ItemComponent> component = componentDescription->CreateComponent()) {
            // The component gets a plain pointer back to its item, which holds as long as the item
            // owns it.
            component->item = this;
            components.push_back(component);
        }
    }
    // Looked up once after the loop, when all components exist. It stays null for an item that
    // does not stack, which GetItemCount then counts as 1.
    stackable = FindComponent<Stackable>();
}

void BaseItem::SetOwner(LocalPlayer* player) {
    owner = player;
}

int BaseItem::Uid() const {
    // Zero means that no id was given yet. The first call draws a negative one and keeps it, so
    // later calls return the same value.
    if (uid == 0) {
        uid = UniqueIdCreator::GetNextNegativeId();
    }
    return uid;
}

int BaseItem::GetItemCount() const {
    return stackable ? stackable->Count() : 1;
}

ItemComponent* BaseItem::FindComponentById(int descriptionId) const {
    for (ItemComponent* component : components) {
        if (component->description->id == descriptionId) {
            return component;
        }
    }
    return nullptr;
}

Ptr<BaseItem> BaseItem::Clone() {
    const Ptr<BaseItem> copy = description->CreateItem();
    CopyTo(*copy);
    return copy;
}

void BaseItem::CopyTo(BaseItem& target) {
    const MainController* controller = MainController::Instance();
    if (GameSerializer* serializer = controller ? controller->GetGameSerializer() : nullptr) {
        // Without a serializer the copy goes through the record form. Both items must then have
        // exactly the same class; otherwise the target stays as it is.
        serializer->CopySerializableObject(*this, target);
    } else if (typeid(*this) == typeid(target)) {
        target.ReadSaveData(*WriteSaveData());
    }
}

SceneObject* BaseItem::CreateIcon(SceneObject* parent) {
    return description->CreateIcon(parent);
}

void BaseItem::CreateGameObjectComponents(SceneObject* parent) {
    for (ItemComponent* component : components) {
        component->CreateGameObjectComponent(parent);
    }
}

void BaseItem::OnAddedToPlayer(LocalPlayer& player) {
    // The owner is set first, so components can already reach it through their item when they are
    // told.
    SetOwner(&player);
    for (ItemComponent* component : components) {
        component->OnAddedToPlayer(player);
    }
}

void BaseItem::OnRemovedFromPlayer(LocalPlayer& player) {
    // An item that already belongs to another player keeps that owner, so adding it there before
    // removing it here works.
    if (Owner() == &player) {
        SetOwner(nullptr);
    }
    for (ItemComponent* component : components) {
        component->OnRemovedFromPlayer(player);
    }
}

void BaseItem::WriteSaveData(BinaryWriter& writer) {
    SerializerUtils::WriteDummySerializerHeader(writer);
    writer.WriteInt32(static_cast<int>(components.size()));
    for (ItemComponent* component : components) {
        // The id goes ahead of the data so that ReadSaveData can find the component that must read
        // it.
        writer.WriteInt32(component->description->id);
        component->WriteSaveData(writer);
    }
    WriteSaveDataImpl(writer);
}

void BaseItem::ReadSaveData(BinaryReader& reader) {
    SerializerUtils::ReadDummySerializerHeader(reader);
    for (int remaining = reader.ReadInt32(); remaining > 0; --remaining) {
        const int componentId = reader.ReadInt32();
        ItemComponent* component = FindComponentById(componentId);
        // The form does not say how long a component's data is, so an unknown one cannot be skipped.
        if (!component) {
            throw DataError("The item " + description->GetUniqueName() + " has no component " +
                            std::to_string(componentId));
        }
        component->ReadSaveData(reader);
    }
    ReadSaveDataImpl(reader);
}

Ptr<ItemNode> BaseItem::WriteSaveDataImpl() {
    return Make<ItemNode>();
}

Ptr<Utils::JsonNode> BaseItem::WriteSaveData() {
    const Ptr<ItemNode> node = WriteSaveDataImpl();
    node->id = description->id;
    // Calls Uid() rather than reading the field, so saving gives an id to an item that had none.
    node->uid = Uid();
    for (ItemComponent* component : components) {
        // A component that returns no ComponentNode is left out of the record, and reading then
        // leaves it in its current state.
        if (const Ptr<ComponentNode> saved = As<ComponentNode>(component->WriteSaveData())) {
            saved->id = component->description->id;
            node->components.push_back(saved);
        }
    }
    return node;
}

void BaseItem::ReadSaveData(const Utils::JsonNode& record) {
    const auto& node = RecordAs<ItemNode>(record);
    // A record without an id keeps the item's present one. A stored id is registered so that
    // UniqueIdCreator knows it is taken.
    if (node.uid != 0) {
        uid = node.uid;
        UniqueIdCreator::RegisterExistingId(uid);
    }
    for (const Ptr<ComponentNode>& saved : node.components) {
        if (ItemComponent* component = saved ? FindComponentById(saved->id) : nullptr) {
            component->ReadSaveData(*saved);
        }
    }
    ReadSaveDataImpl(node);
}

}  // namespace Item
