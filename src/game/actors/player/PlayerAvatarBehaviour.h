#pragma once

class SocialProduct;

#include "game/actors/behaviours/HumanAvatarBehaviour.h"

class PlayerAvatarComponent;
class PlayerAvatarComponentDescription;
class ThoughtDescription;
class ThoughtSlotsItem;
struct OnClickResult;

namespace Item {
class BuildingItem;
class FoodBuildingComponent;
}  // namespace Item

/// The avatar of the player whose world is shown. It follows what he does: it looks at what he buys, cooks what he
/// orders and acts out his thoughts.
class PlayerAvatarBehaviour : public HumanAvatarBehaviour {
public:
    PlayerAvatarComponent* GetPlayerAvatarComponent() const;
    PlayerAvatarComponentDescription* GetPlayerAvatarComponentDescription() const;
    /// Null when its owner has none.
    ThoughtSlotsItem* GetThoughtSlotsItem() const;

    static bool IsWorkstationInteractive(const Item::FoodBuildingComponent& workstation);
    static bool CanCallFriend(const std::string& userId);

    void OnClickThrough(OnClickResult* result);

    void DeclareFields(Fields& fields) override;
    void OnStarted() override;
    void OnDestroyed() override;
    void OnDisabled() override { StopAllTasks(); }

protected:
    void OnBuildingUnpacked(Item::BuildableBuildingComponent* construction) override;

private:
    void WatchWorkstation(Item::FoodBuildingComponent* workstation);
    void ObserveNewBuilding(const Item::BaseItem* item);
    void OnBuildingPurchased(Item::BuildingItem* item);
    /// Phones the friend who helps with the favour that now runs.
    void TryCallActiveFriend();
    void OnSocialProduct(SocialProduct* product);
    void OnThoughtSlotStartProduction(ThoughtDescription* thought);
    void OnWorkstationProductQueued(Item::BuildingItem* item);
    Task UseWorkbenchWhenFree(Ref<InteractiveBuilding> workbench);

    mutable Ptr<ThoughtSlotsItem> thoughtSlotsItem;
};
