#pragma once

#include <string>
#include <vector>

#include "game/actors/animation/TriggerDescription.h"
#include "game/items/ItemCategory.h"
#include "game/production/functional/FunctionalBuildingDescription.h"

class PetPartItemDescription;

/// <petHouse>: one level of a pet's house, a functional building whose pet (the actor `actorId`) wears pet parts and
/// grows in bond levels. It is also where the pet gets its animations.
class PetHouseDescription : public FunctionalBuildingDescription, public AnimationTriggersInterface {
public:
    void DeclareFields(XmlFields& fields) override;
    Ptr<Item::ItemComponent> CreateComponent() override;
    /// A single bond-experience bonus of the level plus one.
    void ResetDefaultHelpBonuses() override;

    /// Null at the last level, and when the next is no pet house.
    PetHouseDescription* GetNextPetHouseDescription() const;
    /// Those of that category that fit the pet, in the order of the game data.
    std::vector<Ptr<PetPartItemDescription>> GetPetPartItemDescriptions(ItemCategory category) const;
    /// Null when there is none.
    PetPartItemDescription* GetRandomPetPartItemDescription(ItemCategory category) const;

    /// Those of all the records it names, in order; null when it names none.
    const TriggerDescriptions* Triggers() const override;
    TriggerDescriptions GetMatchingTriggers(const TriggerRequest& request) const override;
    bool IsTriggerValid(const TriggerDescription& /*trigger*/) const override { return true; }

    int actorId = 0;
    std::vector<int> animationTriggerIds;
    /// The level that the pet's bond must have reached before the house can rise to this one.
    int bondLevelRequired = 1;
    /// The child of the look that shows the pet at home while the house is not stocked.
    std::string deactivePet;
    /// In seconds.
    float bondCooldownDuration = 0;
    /// Rolled at each bond level-up.
    Ptr<Lootable> levelUpBondLootable;

private:
    mutable std::optional<TriggerDescriptions> triggers;
};
