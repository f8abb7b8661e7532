#pragma once

#include <vector>

#include "game/items/ItemDescription.h"
#include "game/items/references/ItemReferenceDescription.h"

class IngredientItemDescription;
class ThoughtDescription;

namespace Requirements {
class PlayerLevelRequirement;
class RequirementGroup;
}  // namespace Requirements

/// <thoughtSlot>: a slot for sale. Its requirements hold for buying it, and for using it.
class ThoughtSlotDescription : public Description {
public:
    void DeclareFields(XmlFields& fields) override;

    Ptr<Requirements::RequirementGroup> requirements;
    Ptr<CostGroupDescription> cost;
    Ptr<Requirements::PlayerLevelRequirement> playerLevelRequirement;
};

/// <thoughtSlots>: a set of slots, and the thoughts that can be planted in them.
class ThoughtSlotsItemDescription : public ItemDescription {
public:
    void DeclareFields(XmlFields& fields) override;
    Ptr<Item::BaseItem> CreateItem() override;

    /// In the order of `thoughtIds`, without the ids that name no thought.
    std::vector<ThoughtDescription*> GetThoughtDescriptions() const;
    /// The first of them that grows it, or null.
    ThoughtDescription* FindThoughtDescription(const IngredientItemDescription* ingredient) const;

    int initialSlots = 0;
    /// In the order they are sold.
    std::vector<Ptr<ThoughtSlotDescription>> additionalThoughtSlots;
    std::vector<int> thoughtIds;
};

/// <thought> in a reference to thought slots: a new player finds it planted, and so far grown.
class InitialThoughtComponentDescription : public ItemReferenceComponentDescription {
public:
    void DeclareFields(XmlFields& fields) override;
    void Apply(Item::BaseItem& item) const override;

    float progress = 0;
};
