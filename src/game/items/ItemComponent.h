#pragma once

#include "game/items/ItemComponentDescription.h"
#include "game/server/saves/Savable.h"

class Component;
class LocalPlayer;
class SceneObject;

namespace Item {

class BaseItem;

/// One piece of an item's behaviour and state. As it stands it has no state: it saves a bare header and no record.
class ItemComponent : public Managed, public Savable, public JsonSavable {
public:
    /// Not yet set in the constructor.
    BaseItem* GetItem() const { return item; }
    LocalPlayer* Owner() const;

    /// Adds this component's behaviour to the scene object that shows the item.
    virtual Component* CreateGameObjectComponent(SceneObject* /*object*/) { return nullptr; }

    virtual void OnAddedToPlayer(LocalPlayer& /*player*/) {}
    virtual void OnRemovedFromPlayer(LocalPlayer& /*player*/) {}

    void WriteSaveData(BinaryWriter& writer) override;
    void ReadSaveData(BinaryReader& reader) override;
    /// A ComponentNode, whose id the item fills in.
    Ptr<Utils::JsonNode> WriteSaveData() override;
    /// The record comes from outside and may be of any class.
    void ReadSaveData(const Utils::JsonNode& record) override;

    const Ptr<ItemComponentDescription> description;

protected:
    explicit ItemComponent(ItemComponentDescription* description);

private:
    friend class BaseItem;

    Ref<BaseItem> item;
};

}  // namespace Item
