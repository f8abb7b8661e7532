#pragma once

#include <string>
#include <vector>

#include "game/actors/buildings/InteractiveBuildingComponent.h"
#include "game/items/rewards/LootReward.h"

class CostGroupDescription;
class FunctionalBuildingComponent;
class Lootable;
class LootSubEntryDescription;
class Loots;

/// <helpBonus>: what one friend's help adds to the owner's next collection.
class FunctionalBuildingHelpBonusDescription : public Description {
public:
    void DeclareFields(XmlFields& fields) override;

    /// A fresh one, or null when the bonus names none.
    Ptr<LootReward> CreateReward() const;
    /// "NULL" without a reward.
    std::string GetDiffText() const;

    Ptr<LootSubEntryDescription> reward;
};

/// <functionalBuilding>: one level of a building that the player stocks, that works for a while, that friends may help,
/// and that is then collected. The levels of one building are a chain of building items, each naming the next.
class FunctionalBuildingDescription : public InteractiveBuildingDescription {
public:
    static constexpr std::string_view kDefaultActionText = "FunctionalItemButtonStock";

    void DeclareFields(XmlFields& fields) override;
    Ptr<Item::ItemComponent> CreateComponent() override;

    /// The whole chain, from the first level, in order of level. Built on first use; the chain must not loop.
    std::vector<FunctionalBuildingDescription*> LevelFunctionalBuildings() const;
    int GetLevelCount() const;
    /// Level 1 is the first; null outside the chain.
    FunctionalBuildingDescription* GetLevelDescription(int levelNumber) const;
    FunctionalBuildingDescription* GetFirstLevelDescription() const { return GetLevelDescription(1); }
    /// Null at the last level.
    FunctionalBuildingDescription* GetNextLevelDescription() const { return GetLevelDescription(level + 1); }
    bool IsMaxLevel() const;

    /// Null when the level has no loot. `bonusRewards` gets one reward for each of the first `helpCount` help slots,
    /// leaving out those slots whose bonus has none.
    Ptr<Loots> CreateLoots(int helpCount, LootRewards& bonusRewards) const;
    /// What the level's loot gives in experience and in coins; 0 without either.
    int GetExpReward() const;
    int GetCoinReward() const;

    int GetDefaultCoinHelpBonus() const { return level * 10 + 10; }
    int GetDefaultExpHelpBonus() const { return level + 1; }
    /// Exactly a coin bonus and an experience bonus of the default amounts.
    bool IsDefaultHelpBonuses() const;
    virtual void ResetDefaultHelpBonuses();

    Ptr<CostGroupDescription> helpCost;
    Ptr<CostGroupDescription> productionCost;
    Ptr<CostGroupDescription> upgradeCost;
    /// In seconds.
    double duration = 0;
    std::string actionText{kDefaultActionText};
    /// The model while it works; empty for the item's own.
    std::string activeBuildingPrefab;
    Ptr<Lootable> lootable;
    /// 1 for the first level.
    int level = 0;
    int firstLevelId = 0;
    /// 0 at the last level.
    int nextLevelId = 0;
    /// Stockings at the level below that reaching this one takes.
    int upgradeRestockCount = 0;
    /// One for each help slot, in order.
    std::vector<Ptr<FunctionalBuildingHelpBonusDescription>> helpBonuses;
    /// The number of help slots.
    int socialHelpCount = 0;

private:
    /// Shared by the levels, which it only watches, since each of them holds it.
    struct LevelChain : Managed {
        std::vector<Ref<FunctionalBuildingDescription>> levels;
    };

    void BuildLevelChain() const;

    mutable Ptr<LevelChain> levelChain;
};

/// <functionalBuildingSettings>: what every helper earns, whichever building he helps.
class FunctionalBuildingSettingsDescription : public Description {
public:
    static constexpr int kId = 30000;

    /// Null when the game data lack it.
    static FunctionalBuildingSettingsDescription* Instance();

    void DeclareFields(XmlFields& fields) override;

    int helpPoints = 0;
    int socialExp = 0;
};

/// <catcafe>: a functional building whose cats play their own clips with those who visit.
class CatCafeDescription : public FunctionalBuildingDescription {
public:
    Ptr<Item::ItemComponent> CreateComponent() override;
};
