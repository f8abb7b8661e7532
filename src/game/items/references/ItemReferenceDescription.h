#pragma once

#include <vector>

#include "game/gamedata/descriptions/Description.h"

namespace Item {
class BaseItem;
}

/// A child of an item reference, which adjusts the new item.
class ItemReferenceComponentDescription : public Description {
public:
    void DeclareFields(XmlFields& fields) override;
    virtual void Apply(Item::BaseItem& item) const = 0;

    /// What it names depends on the kind.
    int itemId = 0;
};

/// <itemReference>: a recipe for one item in its starting state.
class ItemReferenceDescription : public Description {
public:
    void DeclareFields(XmlFields& fields) override;
    /// The item has no owner yet. Null when the id names no item description.
    virtual Ptr<Item::BaseItem> CreateItem() const;

    std::vector<Ptr<ItemReferenceComponentDescription>> components;
    int itemId = 0;
};

/// <resource>: a stack with its count.
class ResourceDescription : public ItemReferenceDescription {
public:
    void DeclareFields(XmlFields& fields) override;
    Ptr<Item::BaseItem> CreateItem() const override;

    int count = 0;
};
