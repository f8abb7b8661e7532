#pragma once

#include <string>

#include "game/items/ItemComponentDescription.h"
#include "game/world/buildings/BuildingLevelDescription.h"

class LocalPlayer;
class Lootable;

/// One round of construction: what it takes, and how the building looks meanwhile. An empty look is not applied.
class BuildableBuildingDataInterface {
public:
    virtual ~BuildableBuildingDataInterface() = default;

    /// In seconds.
    virtual float BuildTime() const = 0;
    virtual const std::string& ConstructionPrefab() const = 0;
    virtual const std::string& CompletePrefab() const = 0;
    virtual CostGroupDescription* Cost() const = 0;
    virtual Requirements::RequirementGroup* GetRequirements() const = 0;
};

/// An item component whose building goes back into construction at every level.
class BuildableBuildingLevelsInterface {
public:
    virtual ~BuildableBuildingLevelsInterface() = default;

    /// Of the current level.
    virtual BuildableBuildingDataInterface* GetBuildableBuildingData() const = 0;
};

/// <buildableBuilding>: the building has to be paid for, waited for and unpacked before it works.
class BuildableBuildingDescription : public ItemComponentDescription, public BuildableBuildingDataInterface {
public:
    void DeclareFields(XmlFields& fields) override;
    Ptr<Item::ItemComponent> CreateComponent() override;

    float BuildTime() const override { return buildTime; }
    const std::string& ConstructionPrefab() const override { return constructionPrefab; }
    const std::string& CompletePrefab() const override { return completePrefab; }
    CostGroupDescription* Cost() const override { return cost; }
    Requirements::RequirementGroup* GetRequirements() const override { return requirements; }

    bool CanAffordToBuild(LocalPlayer& player) const;
    bool IsFreeToBuild(LocalPlayer& player) const;
    bool AreRequirementsSatisfied(const Requirements::RequirementContext* context = nullptr) const;

    float buildTime = 0;
    std::string lockedPrefab;
    std::string unbuiltPrefab;
    std::string constructionPrefab;
    /// Finished, but still wrapped.
    std::string completePrefab;
    std::string lockedMenuPrefab;
    std::string buildMenuPrefab;
    std::string buildMenuImagePrefab;
    std::string titleText;
    std::string descriptionText;
    std::string unpackEffectPrefab;
    /// Each of these may be null.
    Ptr<CostGroupDescription> cost;
    Ptr<Requirements::RequirementGroup> requirements;
    Ptr<Lootable> completeLootable;
};

/// <multiLevelBuildableBuilding>: the times and looks come from the item component that owns the levels.
class MultiLevelBuildableBuildingDescription : public BuildableBuildingDescription {
public:
    Ptr<Item::ItemComponent> CreateComponent() override;
};

/// A level that has to be built.
class BuildableBuildingLevelDescription : public BuildingLevelDescription, public BuildableBuildingDataInterface {
public:
    void DeclareFields(XmlFields& fields) override;

    float BuildTime() const override { return buildTime; }
    const std::string& ConstructionPrefab() const override { return constructionPrefab; }
    const std::string& CompletePrefab() const override { return completePrefab; }
    CostGroupDescription* Cost() const override { return cost; }
    Requirements::RequirementGroup* GetRequirements() const override { return requirements; }

    float buildTime = 0;
    std::string constructionPrefab;
    std::string completePrefab;
};
