#pragma once

#include "game/items/ItemComponent.h"
#include "game/world/buildings/BuildingComponentBehaviour.h"
#include "game/world/buildings/BuildingItemComponent.h"
#include "game/world/buildings/BuildingLookInterface.h"

class ChefChallengeBuildingDescription;
class IngredientChefChallengeDescription;

namespace Item {

/// Marks the chef challenge's TV set. It keeps no state.
class ChefChallengeBuildingComponent : public BuildingItemComponent, public BuildingLookInterface {
public:
    explicit ChefChallengeBuildingComponent(ChefChallengeBuildingDescription* description);

    /// The inactive look while the challenge is locked.
    std::string ChooseLook() const override;

    /// Its own on the player's world, a visitor's on a friend's.
    Component* CreateGameObjectComponent(SceneObject* object) override;
};

/// Marks an ingredient that the chef challenge's tasks may ask for. It keeps no state.
class ChefChallengeIngredientComponent : public ItemComponent {
public:
    explicit ChefChallengeIngredientComponent(IngredientChefChallengeDescription* description);
};

}  // namespace Item

/// The TV set in the world: its inactive look while the challenge is locked, else its crew, talking while a challenge
/// runs (or while the prize of one that reached the leaderboard waits) and packing up otherwise.
class ChefChallengeBuilding : public BuildingComponentBehaviour {
public:
    static constexpr const char* ANIMATION_INTRO = "TVCrewIntro";
    static constexpr const char* ANIMATION_TALK_LOOP = "TVCrewTalkLoop";
    static constexpr const char* ANIMATION_END = "TVCrewEnd";
    static constexpr const char* ANIMATION_END_LOOP = "TVCrewEndLoop";

    void OnStarted() override;

    ChefChallengeBuildingDescription* chefChallengeBuildingDescription() const;

    Ref<Item::ChefChallengeBuildingComponent> chefChallengeBuildingComponent;

protected:
    void StartBuilding();
    void OnChefChallengeUnlocked();
};

/// The player's own set: a tap opens the chef challenge menu, or says when it unlocks.
class ChefChallengeBuildingLocal : public ChefChallengeBuilding {
public:
    void OnStarted() override;
    void OnDestroyed() override;
    bool ProcessClick() override;

private:
    void OnChallengeStarted();
    void OnLevelUpdated();
};

/// A friend's set, which takes taps as any friend's building does.
class ChefChallengeBuildingVisit : public ChefChallengeBuilding {};
