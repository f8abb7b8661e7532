#pragma once

#include "game/gamedata/requirements/kinds/ItemCountBasedRequirement.h"
#include "game/gamedata/requirements/kinds/OwnItemRequirement.h"

class BuildingItemDescription;

namespace Requirements {

/// A limit by level that counts only the buildings of the displayed layout.
class PlaceTableRequirement : public ItemCountBasedRequirement {
public:
    bool IsMatchingBuildingItem(const Item::BuildingItem& building) const override;
    std::string GetDefaultDescriptionText() const override;
};

/// The local player owns so many buildings of a shop category.
class OwnShopItemRequirement : public OwnItemRequirement {
public:
    explicit OwnShopItemRequirement(ItemCategory category = ItemCategory::None) : category(category) {}

    void DeclareFields(XmlFields& fields) override;

    bool ItemMatch(const Item::BaseItem& item) const override;
    bool ItemMatchInStash(const ItemDescription& description) const override;
    std::string GetItemName() const override;
    bool MatchBuildingItemDescription(const BuildingItemDescription& description) const;

    ItemCategory category;
};

/// Of the placed buildings, only those count whose construction has ended.
class OwnCompletedShopItemRequirement : public OwnShopItemRequirement {
public:
    using OwnShopItemRequirement::OwnShopItemRequirement;

    bool ItemMatch(const Item::BaseItem& item) const override;
};

/// Counts each kind of building once, and the stash not at all.
class OwnUniqueBuildingItemRequirement : public OwnShopItemRequirement {
public:
    using OwnShopItemRequirement::GetCurrentCount;

    int GetCurrentCount(int maxCount) const override;
    std::string GetItemName() const override { return EnumName(category); }
};

/// A building stands on the cell, and its construction has ended or, without `built`, has not.
class BuildingBuiltRequirement : public Requirement {
public:
    void DeclareFields(XmlFields& fields) override;
    bool IsSatisfied(const RequirementContext* context = nullptr) const override;

    int gridX = 0;
    int gridY = 0;
    bool built = false;
};

/// The player's first building of a kind has been unpacked or, without `unpacked`, has not. One that needs no
/// construction passes either way.
class BuildingUnpackRequirement : public Requirement {
public:
    void DeclareFields(XmlFields& fields) override;
    bool IsSatisfied(const RequirementContext* context = nullptr) const override;

    int buildingId = 0;
    bool unpacked = false;
};

/// The works on the player's first building of a kind have begun.
class BuildableBuildingStartedRequirement : public Requirement {
public:
    void DeclareFields(XmlFields& fields) override;
    bool IsSatisfied(const RequirementContext* context = nullptr) const override;

    int buildingId = 0;
};

}  // namespace Requirements
