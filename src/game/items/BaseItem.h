#pragma once

#include <vector>

#include "game/items/ItemComponent.h"
#include "game/items/ItemDescription.h"

class ItemNode;

namespace Item {

class Stackable;

/// Anything that a player can own. Its description's components give it most of its behaviour; a subclass with state of
/// its own saves that in the four Impl operations.
class BaseItem : public Managed, public Savable, public JsonSavable {
public:
    explicit BaseItem(ItemDescription* description);

    LocalPlayer* Owner() const { return owner; }
    virtual void SetOwner(LocalPlayer* player);

    /// The name by which the journal knows this item. One made on this device takes a negative uid when first asked.
    int Uid() const;
    void SetUid(int value) { uid = value; }
    void ResetUid() { uid = 0; }

    /// Null for an item without a count.
    Stackable* GetStackable() const { return stackable; }
    /// 1 for an item without a count.
    int GetItemCount() const;

    const std::vector<Ptr<ItemComponent>>& Components() const { return components; }
    ItemComponent* FindComponentById(int descriptionId) const;
    template <class T>
    T* FindComponent() const {
        for (const Ptr<ItemComponent>& component : components) {
            if (T* found = As<T>(component)) {
                return found;
            }
        }
        return nullptr;
    }

    Ptr<BaseItem> Clone();
    /// Copies whatever the game's serializer saves. An item of another class is left alone.
    void CopyTo(BaseItem& target);

    virtual SceneObject* CreateIcon(SceneObject* parent);
    void CreateGameObjectComponents(SceneObject* parent);

    /// Neither is called for the items of a player who is read from a record.
    virtual void OnAddedToPlayer(LocalPlayer& player);
    virtual void OnRemovedFromPlayer(LocalPlayer& player);

    void WriteSaveData(BinaryWriter& writer) override;
    void ReadSaveData(BinaryReader& reader) override;
    Ptr<Utils::JsonNode> WriteSaveData() override;
    void ReadSaveData(const Utils::JsonNode& record) override;

    const Ptr<ItemDescription> description;

protected:
    virtual void WriteSaveDataImpl(BinaryWriter& /*writer*/) {}
    virtual void ReadSaveDataImpl(BinaryReader& /*reader*/) {}
    /// Makes the record and fills the subclass's fields of it.
    virtual Ptr<ItemNode> WriteSaveDataImpl();
    /// The record comes from outside and may be of any class.
    virtual void ReadSaveDataImpl(const ItemNode& /*record*/) {}

private:
    std::vector<Ptr<ItemComponent>> components;
    Ptr<Stackable> stackable;
    Ref<LocalPlayer> owner;
    mutable int uid = 0;
};

}  // namespace Item
