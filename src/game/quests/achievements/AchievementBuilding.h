#pragma once

#include "game/world/buildings/BuildingComponentBehaviour.h"
#include "game/world/buildings/BuildingItemComponent.h"

class Achievement;

namespace Item {
class BuildableBuildingComponent;
}

namespace Requirements {
class RequirementGroup;
}

/// <achievementBuilding>: the building that shows the player's achievements. Its "buildingRequirements" say when the
/// player is first told of it.
class AchievementBuildingDescription : public ItemComponentDescription {
public:
    void DeclareFields(XmlFields& fields) override;
    Ptr<Item::ItemComponent> CreateComponent() override;

    /// Null holds at once.
    Ptr<Requirements::RequirementGroup> buildingRequirements;
};

namespace Item {

/// Has no state: the achievements are the achievement item's.
class AchievementBuildingComponent : public BuildingItemComponent {
public:
    explicit AchievementBuildingComponent(AchievementBuildingDescription* description)
        : BuildingItemComponent(description) {}

    AchievementBuildingDescription* GetAchievementBuildingDescription() const;
    /// Nothing in a visited world.
    Component* CreateGameObjectComponent(SceneObject* object) override;
};

}  // namespace Item

/// The player's own achievement building. Before it is built it waits for its requirements and queues the scripts that
/// introduce it; once built it wears a medal while a reward waits, and a tap opens the achievement menu.
class AchievementBuilding : public BuildingComponentBehaviour {
public:
    /// Whether some achievement is complete and its reward not collected.
    static bool CanCollectReward();

    /// The medal over the building, or null while none is shown.
    SceneObject* CollectionIndicator() const { return collectionIndicator ? collectionIndicator.Get() : nullptr; }

    bool ProcessClick() override;
    void OnStarted() override;
    void OnDestroyed() override;

    Ptr<Item::AchievementBuildingComponent> achievementBuildingComponent;

private:
    Item::BuildableBuildingComponent* Construction() const;
    bool AreBuildingRequirementsSatisfied() const;
    bool AreBuildableRequirementsSatisfied() const;

    void OnConstructionStarted();
    void QueueTutorialScript(int scriptGroupId);
    void OnUnpacked();
    void SetCollectionIndicator(bool visible);

    void OnBuildingUnpacked() { OnUnpacked(); }
    void OnRequirementTrigger();
    void OnBuildableRequirementTrigger();
    void OnAchievementCompleted() { SetCollectionIndicator(true); }
    void OnAchievementRewardCollected() { SetCollectionIndicator(CanCollectReward()); }
    void UnsubscribeFromOwner();

    Ref<SceneObject> collectionIndicator;
};
