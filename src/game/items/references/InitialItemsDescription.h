#pragma once

#include "game/items/references/ItemReferenceDescription.h"

/// <initialItems>: what a new player owns.
class InitialItemsDescription : public Description {
public:
    void DeclareFields(XmlFields& fields) override;

    /// One for each reference, in order; null where a reference makes none.
    std::vector<Ptr<Item::BaseItem>> CreateItems() const;

    std::vector<Ptr<ItemReferenceDescription>> initialItems;
};

/// <initialPlayerProperties>: the properties item, with the starting level.
class InitialPlayerPropertiesDescription : public ItemReferenceDescription {
public:
    void DeclareFields(XmlFields& fields) override;
    Ptr<Item::BaseItem> CreateItem() const override;

    int levelId = 0;
};
