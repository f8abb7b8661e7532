#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/DateTime.h"
#include "game/gamedata/descriptions/Description.h"
#include "game/items/rewards/LootReward.h"

class CostDescription;
class CostGroupDescription;
class ItemDescription;
class LocalPlayer;
class Lootable;
class Loots;
class SceneObject;
class SocialProduct;
class SocialProductNode;

namespace Item {
class Appointment;
}
namespace Requirements {
class RequirementGroup;
}

/// <socialProduct>: what a friend helps the player to make, and what it costs, takes and gives.
class SocialProductDescription : public Description {
public:
    void DeclareFields(XmlFields& fields) override;

    Ptr<SocialProduct> CreateSocialProduct(const std::string& userId);
    bool AreRequirementsSatisfied() const;
    std::vector<ItemDescription*> GetLootItemDescriptions() const;
    float GetDurationMinusBenefits(float relationshipBenefitSeconds) const;
    /// Its own sprite, or else the icon of what its loot gives. Null when it has neither.
    SceneObject* CreateIcon(SceneObject* parent) const;

    int socialExp = 0;
    int duration = 0;
    /// Null for a product that costs nothing.
    Ptr<CostGroupDescription> cost;
    std::string iconName;
    /// Null for a product that gives only its social experience.
    Ptr<Lootable> loot;
    Ptr<Requirements::RequirementGroup> requirements;
};

/// One product that the player has ordered with a helper.
class SocialProduct : public Managed {
public:
    SocialProduct(SocialProductDescription* description, std::string userId);

    bool HasStarted() const;
    std::optional<DateTime> GetStartTime() const;
    std::optional<DateTime> GetCompleteTime() const;
    std::optional<float> GetTimeLeft(DateTime now) const;
    bool CanBeCompleted(DateTime now) const;
    /// Null while it has not started, or once it was skipped.
    CostDescription* GetSkipCost(DateTime now) const;
    bool IsAppointmentSkipped() const;
    /// Shortened by the bond with the helper.
    void Start(DateTime startTime, LocalPlayer& localPlayer, const std::string& helperId);
    bool TryComplete(DateTime now);
    /// Credits its rewards and its social experience as pending rewards of the player.
    bool TryCollect(LocalPlayer& player, DateTime now, LootRewards& lootRewards);
    bool TrySkip(LocalPlayer& player, DateTime now);
    /// How many of its first item the loot gives; 0 when the loot gives no item.
    int GetProductCount() const;
    /// The storage of its first item; 0 when the loot gives no item, which then needs no room.
    int GetProductStorageId() const;

    Ptr<SocialProductNode> WriteSaveData() const;
    void ReadSaveData(const SocialProductNode& record);

    const Ptr<SocialProductDescription> socialProductDescription;
    std::string userId;
    /// Null when the product has no loot table.
    Ptr<Loots> loots;
    bool completed = false;
    const Ptr<Item::Appointment> appointment;
};
