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
    /// The first favour asked of a friend, with none other waiting, has the avatar phone that friend.
    void OnSocialProductQueued(SocialProduct* product);
    /// A favour done has the avatar phone the friend of the one that runs next.
    void OnSocialProductCompleted(SocialProduct* product);
    /// Unless the avatar is already about to phone that friend.
    void TryCallFriend(const std::string& userId);
    void OnThoughtSlotStartProduction(ThoughtDescription* thought);
    void OnWorkstationProductQueued(Item::BuildingItem* item);
    Task UseWorkbenchWhenFree(Ref<InteractiveBuilding> workbench);

    mutable Ptr<ThoughtSlotsItem> thoughtSlotsItem;
};
