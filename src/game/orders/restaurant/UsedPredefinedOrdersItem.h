#pragma once

#include <vector>

#include "game/items/BaseItem.h"
#include "game/items/ItemDescription.h"
#include "game/items/references/ItemReferenceDescription.h"

/// <usedPredefinedOrders> in the game data.
class UsedPredefinedOrdersItemDescription : public ItemDescription {
public:
    Ptr<Item::BaseItem> CreateItem() override;
};

/// The hand-written orders that the player has been given, of one classic order description at a time.
class UsedPredefinedOrdersItem : public Item::BaseItem {
public:
    explicit UsedPredefinedOrdersItem(ItemDescription* description) : BaseItem(description) {}

    bool ContainsPredefinedOrder(int predefinedOrderId, int orderDescriptionId) const;
    /// Forgets those of any other description.
    void AddPredefinedOrder(int predefinedOrderId, int orderDescriptionId);

protected:
    void WriteSaveDataImpl(BinaryWriter& writer) override;
    void ReadSaveDataImpl(BinaryReader& reader) override;
    Ptr<ItemNode> WriteSaveDataImpl() override;
    void ReadSaveDataImpl(const ItemNode& record) override;

private:
    int orderId = 0;
    std::vector<int> predefinedOrderIds;
};

/// <usedPredefinedOrders> among a new player's items: orders that he is never given.
class InitialUsedPredefinedOrdersDescription : public ItemReferenceDescription {
public:
    void DeclareFields(XmlFields& fields) override;
    Ptr<Item::BaseItem> CreateItem() const override;

    int orderId = 0;
    std::vector<int> predefinedOrderIds;
};
