#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/gamedata/requirements/RequirementGroup.h"
#include "game/items/ItemDescription.h"
#include "game/items/references/ItemReferenceDescription.h"
#include "game/world/ground/GridRect.h"

class ExpansionItem;
class Lootable;

/// <expansion>: a rectangle of land that can be bought.
class ExpansionDescription : public ItemDescription {
public:
    using References = std::vector<Ptr<ItemReferenceDescription>>;
    using Items = std::vector<Ptr<Item::BaseItem>>;

    void DeclareFields(XmlFields& fields) override;
    Ptr<Item::BaseItem> CreateItem() override;
    Ptr<ExpansionItem> CreateExpansionItem();

    bool AreAppearRequirementsSatisfied(const Requirements::RequirementContext* context = nullptr) const;
    bool AreUnlockRequirementsSatisfied(const Requirements::RequirementContext* context = nullptr) const;
    /// The player level among the unlock requirements.
    std::optional<int> RequiredLevel() const;

    /// The references place buildings from the expansion's corner; the new items stand at their cells of the world.
    Items CreateContainedItems(const References& references) const;
    Items CreateContainedItemsToAdd() const { return CreateContainedItems(containedItemsToAdd); }
    Items CreateContainedItemsToRemove() const { return CreateContainedItems(containedItemsToRemove); }

    /// The id of the text in its menu.
    std::string description;
    GridRect bounds;
    Ptr<Requirements::RequirementGroup> appearRequirements;
    Ptr<Requirements::RequirementGroup> unlockRequirements;
    bool animateSign = false;
    /// What comes with the land, and the obstacles that buying it clears.
    References containedItemsToAdd;
    References containedItemsToRemove;
    Ptr<Lootable> unlockLoot;
};

/// <expansion> among a new player's items.
class InitialExpansionDescription : public ItemReferenceDescription {
public:
    void DeclareFields(XmlFields& fields) override;
    Ptr<Item::BaseItem> CreateItem() const override;

    /// Whether it brings along what a bought one would.
    bool contents = false;
    std::string tileIds;
};
