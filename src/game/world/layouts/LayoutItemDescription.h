#pragma once

#include <vector>

#include "game/items/ItemDescription.h"

class LayoutItem;
class LayoutSlot;

namespace Requirements {
class RequirementGroup;
}

/// <slot>: room for one layout, whose id is this one's.
class LayoutSlotDescription : public Description {
public:
    void DeclareFields(XmlFields& fields) override;

    bool IsFree(LocalPlayer& player) const;
    Ptr<LayoutSlot> CreateLayoutSlot() const;

    /// Null for a free slot.
    Ptr<CostGroupDescription> cost;
};

/// <layout>: the slots that a player can have, in the order they unlock. The free ones come first.
class LayoutItemDescription : public ItemDescription {
public:
    void DeclareFields(XmlFields& fields) override;
    Ptr<Item::BaseItem> CreateItem() override;
    Ptr<LayoutItem> CreateLayoutItem();

    bool IsUnlocked() const;

    /// In characters.
    int maxNameSize = 0;
    Ptr<Requirements::RequirementGroup> requirements;
    std::vector<Ptr<LayoutSlotDescription>> slots;
};
