#pragma once

#include <string>
#include <vector>

#include "game/events/EventLevelDescription.h"
#include "game/foundation/utils/RandomUtils.h"
#include "game/gamedata/descriptions/DescriptionLoader.h"
#include "game/gamedata/time/TimeGroupDescription.h"
#include "game/items/ItemDescription.h"
#include "game/world/buildings/BuildingItemComponent.h"

class CommunityEventOrderIngredient;
class IngredientItemDescription;
class LocalPlayer;
class Lootable;
class Loots;

namespace Requirements {
class RequirementGroup;
}

/// One thing an order may ask for, and what each unit contributed pays.
class CommunityEventOrderIngredientDescription : public Description, public Utils::Weightable {
public:
    void DeclareFields(XmlFields& fields) override;
    int GetWeight() const override { return appearWeight; }

    int ingredientItemDescriptionId() const { return itemDescriptionLoader.DescriptionId(); }
    std::string ingredientItemDescriptionName() const;
    /// Null when the id names no ingredient.
    IngredientItemDescription* ingredientItemDescription() const;

    int GetRandomCount() const;
    Ptr<CommunityEventOrderIngredient> CreateIngredient(int orderId, int count);

    int coin = 0;
    int exp = 0;
    int points = 0;
    int appearWeight = 1;
    int minIngredients = 1;
    int maxIngredients = 1;
    DescriptionLink<ItemDescription> itemDescriptionLoader;
};

/// One open order of the event: the player always has one of each, and contributing to it draws a new one.
class CommunityEventOrderDescription : public Description {
public:
    void DeclareFields(XmlFields& fields) override;

    CommunityEventOrderIngredientDescription* GetOrderIngredientDescription(int ingredientId) const;
    bool IsOrderUnlocked(int playerLevel) const { return playerLevel >= minLevel; }
    /// A new order that does not repeat the last ingredient while another can be drawn; null when nothing can.
    Ptr<CommunityEventOrderIngredient> CreateRandomOrderIngredient(const CommunityEventOrderIngredient* lastIngredient);

    std::vector<Ptr<CommunityEventOrderIngredientDescription>> ingredients;
    int minLevel = 0;
};

/// A personal level (its points leave it) or a global level (its points are the global score that completes it).
class CommunityEventLevelDescription : public EventLevelDescription {
public:
    void DeclareFields(XmlFields& fields) override;

    Ptr<Lootable> lootable;
};

/// <communityEvent>: one community event, with its time windows, orders, personal levels and global levels.
class CommunityEventDescription : public ItemDescription, public ITimeGroupInterface {
public:
    void DeclareFields(XmlFields& fields) override;
    Ptr<Item::BaseItem> CreateItem() override;
    Ptr<Item::BaseItem> CreateCommunityEventItem();
    SceneObject* CreateIcon(SceneObject* parent) override;
    std::vector<Ptr<TimeGroupDescription>> GetTimeGroupDescriptions() const override;

    CommunityEventLevelDescription* GetPersonalLevelDescription(int level) const;
    CommunityEventLevelDescription* GetGlobalLevelDescription(int level) const;
    CommunityEventLevelDescription* GetMaxPersonalLevel() const;
    CommunityEventLevelDescription* GetMaxGlobalLevel() const;
    int GetTotalPersonalPoints() const;
    CommunityEventOrderDescription* GetOrderDescription(int orderId) const;
    CommunityEventOrderIngredientDescription* GetOrderIngredientDescription(int orderId, int itemId) const;
    bool IsAnyOrderUnlocked(int level) const;

    CommunityEventLevelDescription* GetPersonalLevelFromPoints(int points, int& pointsInLevel) const;
    CommunityEventLevelDescription* GetGlobalLevelFromPoints(long long points) const;
    CommunityEventLevelDescription* GetCompletedGlobalLevelFromPoints(long long points) const;
    /// The merged rewards of every global level the score completes; null when they come to nothing.
    Ptr<Loots> CreateGlobalLoots(long long points) const;
    std::vector<Ptr<CommunityEventOrderIngredient>> CreateCommunityEventStartOrderIngredients();

    std::string iconPrefab;
    Ptr<TimeGroupDescription> times;
    std::vector<Ptr<CommunityEventOrderDescription>> orders;
    /// Sorted by level number.
    std::vector<Ptr<CommunityEventLevelDescription>> personalLevels;
    /// Sorted by level number.
    std::vector<Ptr<CommunityEventLevelDescription>> globalLevels;
    int badgePoints = 0;
};

/// <communityEventBuilding>: the community board in the town, with its looks and what unlocks it.
class CommunityEventBuildingDescription : public ItemComponentDescription {
public:
    void DeclareFields(XmlFields& fields) override;
    Ptr<Item::ItemComponent> CreateComponent() override;
    /// Whether that player meets the requirements; none counts as met.
    bool IsUnlockedFor(LocalPlayer* player) const;

    int communityEventStartScriptId = 0;
    std::string lockedPrefab;
    std::string activePrefab;
    std::string preparePrefab;
    Ptr<Requirements::RequirementGroup> requirements;
};
