#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/DateTime.h"
#include "engine/base/Event.h"
#include "game/items/ItemCategory.h"
#include "game/items/ItemIconInterface.h"
#include "game/items/rewards/LootReward.h"
#include "game/production/functional/FunctionalBuildingComponent.h"

class BondLevelDescription;
class PetHouseDescription;
class PetPartItemDescription;

/// The pet of a pet house: its name, its bond and the parts it wears, on top of the house's stocking cycle. While the
/// house is stocked the player claims the bond every cooldown, and the claims turn into bond experience when the
/// house is collected; bond levels unlock colours and the house's next level. Every Try operation refuses without
/// changing anything.
class PetHouseBuildingComponent : public FunctionalBuildingComponent, public ItemIconInterface {
public:
    explicit PetHouseBuildingComponent(PetHouseDescription* description);

    const Ptr<PetHouseDescription> petHouseDescription;
    const Ptr<Item::Appointment> bondCooldown;

    int BondLevel() const { return bondLevel; }
    int BondExp() const { return bondExp; }
    int PendingBondExp() const { return pendingBondExp; }
    /// None until the pet has been named.
    const OptionalText& Name() const { return name; }

    BondLevelDescription* GetBondLevelDescription() const;
    /// From 0 to 1; 0 at a level that is never left.
    float GetBondLevelProgress() const;
    bool CanLevelUpBond() const;
    static bool IsMaxBondLevel(int level);
    bool CanClaimBond(DateTime now) const;
    /// The end of the cooldown while the house is stocked.
    std::optional<DateTime> GetBondCompleteTime(DateTime now) const;
    bool HasBondLevelPendingRewards(int level) const;
    /// Taken out of the component; empty when none wait there.
    LootRewards GetAndRemoveBondLevelPendingRewards(int level);

    /// Null when it wears nothing of that category.
    PetPartItemDescription* GetEquippedItem(ItemCategory category) const;
    const std::vector<Ptr<PetPartItemDescription>>& EquippedItems() const { return equippedItems; }
    std::vector<int> GetEquippedItemIds() const;
    bool IsWorn(const PetPartItemDescription* part) const;
    static bool IsNameValid(std::string_view candidate);

    bool TryActivate(DateTime now, bool withValidation) override;
    bool TryClaimBond(DateTime now, LootRewards& rewards);
    bool TryCollect(DateTime now, LootRewards& standardRewards, std::vector<LootFriendBonusReward>& friendsBonusRewards,
                    LootRewards& questRewards, bool withValidation) override;
    bool TryUpgrade(DateTime now, int activeLayoutId, GridPosition newGridPosition, BuildingFacing newBuildingFacing,
                    Ptr<Item::BuildingItem>& buildingItem, bool withValidation) override;
    /// When a next level exists and the bond has reached what it asks; stockings do not count here.
    bool CanUpgrade() const override;

    bool TryChangeName(const std::string& newName);
    /// Keeps the current name when the group has no other, and then journals nothing.
    void RandomizeName(bool withValidation);
    /// Free, and journals nothing: for a pet that is being bought.
    bool TryEquipItem(PetPartItemDescription* part);
    bool TryBuyAndEquipItem(PetPartItemDescription* part);

    void AddBondExp(int amount) { bondExp += amount; }
    void AddPendingBondExp(int amount) { pendingBondExp += amount; }
    /// For a pet that is granted.
    void SetBondLevel(int level) { bondLevel = level; }

    /// On the body parts below the object, inactive ones included.
    void ApplyEquippedItems(SceneObject* object) const;
    /// The house's icon, with the pet in what it wears.
    SceneObject* CreateIcon(SceneObject* parent) override;
    /// The house's icon with the pet in front, wearing the given parts and playing its shop idle.
    static SceneObject* CreateShopIcon(const PetHouseDescription& petHouse, SceneObject* parent,
                                       const std::vector<Ptr<PetPartItemDescription>>& parts);

    void AddCommonEventParameters(AnalyticsEvent& event,
                                  const FunctionalBuildingDescription& levelDescription) const override;
    Ptr<LootContext> CreateLootContext() const override;
    Component* CreateGameObjectComponent(SceneObject* object) override;

    Ptr<Utils::JsonNode> WriteSaveData() override;
    void ReadSaveData(const Utils::JsonNode& record) override;
    using FunctionalBuildingComponent::ReadSaveData;
    using FunctionalBuildingComponent::WriteSaveData;

    Event<> ItemEquippedEvent;

protected:
    Ptr<FunctionalBuildingHelpMessageNode> CreateHelpMessage() const override;
    int GetHelpPoints() const override;
    int GetHelpSocialExp() const override;
    void SendHelp(const std::string& ownerId, bool withCash, const LootRewards& questRewards) const override;

private:
    bool TryLevelUpBond();
    void SendChangePetEvent(const PetPartItemDescription* part) const;

    std::vector<Ptr<PetPartItemDescription>> equippedItems;
    int bondExp = 0;
    int bondLevel = 1;
    int pendingBondExp = 0;
    OptionalText name;
    std::map<int, LootRewards> bondLevelPendingRewards;
};
