#pragma once

#include <string>
#include <vector>

#include "game/actors/behaviours/AvatarBehaviour.h"

class Building;
class FoodBuilding;
class FunctionalBuildingComponent;

namespace Item {
class BuildableBuildingComponent;
class IngredientStorage;
}  // namespace Item

class HumanAvatarComponentDescription : public AvatarComponentDescription {
public:
    void DeclareFields(XmlFields& fields) override;

    /// With any, it offers only these.
    std::vector<int> characterInteractionIds;
    float reservedBuildingWeightMultiplier = 1;
};

/// The avatar of some player. It admires buildings that gain a level, and offers interactions to the local player.
class HumanAvatarBehaviour : public AvatarBehaviour {
public:
    HumanAvatarComponentDescription& GetHumanAvatarComponentDescription() const;

    OptionalText PlayerId() const override { return playerId; }
    void SetPlayerId(OptionalText value) { playerId = std::move(value); }

    CharacterInteractions GetCharacterInteractions() const override { return characterInteractions; }
    void RefreshCharacterInteractions(LocalPlayer* player) override;
    /// Whether this one is at a building that has something for the other too.
    bool IsAskToJoinInteractionAvailable(const SocialCharacterInterface& other) const;
    bool IsCallOverInteractionAvailable(const GameActor& other) const;

    void OnStarted() override;

protected:
    virtual void OnBuildingCreated(Building* building);
    virtual void OnBuildingUnpacked(Item::BuildableBuildingComponent* construction);
    /// Takes null.
    void QueueObserveBuildingActivity(Building* building, GameActorAnimationTrigger trigger);

private:
    bool TryAddPredefinedCharacterInteractions();
    void QueueObserveLevelUpBuildingActivity(Building* building);
    void OnWorkstationLevelUp(FoodBuilding* workstation);
    void OnIngredientStorageUpgraded(Item::IngredientStorage* storage);
    /// Only on a friend's world.
    void OnFunctionalBuildingHelped(FunctionalBuildingComponent* helped);

    CharacterInteractions characterInteractions;
    OptionalText playerId;
};
