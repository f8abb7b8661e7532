#pragma once

#include <string>
#include <vector>

#include "game/events/EventLevelDescription.h"
#include "game/gamedata/time/TimeGroupDescription.h"
#include "game/items/ItemComponent.h"
#include "game/items/ItemDescription.h"

class GuildEventItem;
class GuildEventPendingPrizeItem;
class GuildEventPrizeLootDescription;
class InitialItemsDescription;
class Lootable;

namespace Item {
class IngredientItem;
}

/// <subLevel>: a milestone within a club event level, numbered from 1 by its id, whose box opens once the running
/// points reach its `points`.
class GuildEventSubLevelDescription : public Description {
public:
    void DeclareFields(XmlFields& fields) override;

    int points = 0;
    int mysteryBoxId = 0;
};

/// <level> of a club event: levelling up from it costs `points` and opens its box; its sub-levels open boxes on the
/// way.
class GuildEventLevelDescription : public EventLevelDescription {
public:
    void DeclareFields(XmlFields& fields) override;

    /// Null for an id that the level does not have.
    GuildEventSubLevelDescription* GetSubLevelDescription(int subLevelId) const;
    /// The one with the highest id; null without any.
    GuildEventSubLevelDescription* GetLastSubLevelDescription() const;

    std::vector<Ptr<GuildEventSubLevelDescription>> subLevels;
};

/// <prizeLoots>: the prizes of one league in a club event, by rank.
class GuildEventPrizeLootsDescription : public Description {
public:
    void DeclareFields(XmlFields& fields) override;

    /// The last whose rank is not above `rank`; null when every one is above it.
    GuildEventPrizeLootDescription* GetPrizeLootDescription(int rank) const;

    int leagueId = 0;
    /// Sorted by rank, lowest first.
    std::vector<Ptr<GuildEventPrizeLootDescription>> loots;
};

/// <guildEvent>: one club event, with its windows, its own buildings, its levels and its prizes by league.
class GuildEventDescription : public ItemDescription, public ITimeGroupInterface {
public:
    static constexpr int DEFAULT_COMING_SOON_DISPLAY_SECONDS = 172'800;
    static constexpr const char* MASTERY_ICON_CONTAINER = "UI/icons/GuildEvent/GuildEventMasteryIconContainer";

    void DeclareFields(XmlFields& fields) override;
    Ptr<Item::BaseItem> CreateItem() override;
    Ptr<GuildEventItem> CreateGuildEventItem();
    SceneObject* CreateIcon(SceneObject* parent) override;
    /// The container, holding the event's icon.
    SceneObject* CreateMasteryIcon(SceneObject* parent);
    std::vector<Ptr<TimeGroupDescription>> GetTimeGroupDescriptions() const override;

    GuildEventLevelDescription* GetLevelDescription(int level) const;
    /// Against the number of levels, not the highest level number.
    bool IsMaxLevel(int level) const;
    /// Null when the league has no prizes, or none for that rank.
    GuildEventPrizeLootDescription* GetPrizeLootDescription(int leagueId, int rank) const;

    std::string iconPrefab;
    Ptr<TimeGroupDescription> times;
    /// The buildings and thought slots that the event brings along.
    Ptr<InitialItemsDescription> items;
    Ptr<Lootable> startLoot;
    Ptr<Lootable> endLoot;
    std::vector<Ptr<GuildEventLevelDescription>> levels;
    int guildGroupEntryPointsThreshold = 0;
    int prizeExpireDuration = 0;
    int comingSoonDisplayDuration = DEFAULT_COMING_SOON_DISPLAY_SECONDS;
    int leaguePrizeLootsId = 0;
    std::vector<Ptr<GuildEventPrizeLootsDescription>> prizeLootsList;
};

/// <mastery>: the extra points per unit at one mastery level of the dish.
class IngredientGuildEventEntryMasteryDescription : public Description {
public:
    void DeclareFields(XmlFields& fields) override;

    int masteryLevel = 0;
    int bonusPoints = 0;
};

/// <entry>: what an ingredient is worth in one club event.
class IngredientGuildEventEntryDescription : public Description {
public:
    void DeclareFields(XmlFields& fields) override;

    IngredientGuildEventEntryMasteryDescription* FindMastery(int masteryLevel) const;
    int GetBonusPoints(int masteryLevel) const;

    int guildEventId = 0;
    int normalPoints = 0;
    int expressPoints = 0;
    /// The lowest event level whose orders may ask for it.
    int level = 0;
    std::vector<Ptr<IngredientGuildEventEntryMasteryDescription>> masteries;
};

/// <guildEvent> among an ingredient's components: its entries, one per club event.
class IngredientGuildEventDescription : public ItemComponentDescription {
public:
    void DeclareFields(XmlFields& fields) override;
    Ptr<Item::ItemComponent> CreateComponent() override;

    /// The first for that event; null without one.
    IngredientGuildEventEntryDescription* FindGuildEventEntry(int guildEventId) const;

    std::vector<Ptr<IngredientGuildEventEntryDescription>> entries;
};

class IngredientGuildEventComponent : public Item::ItemComponent {
public:
    explicit IngredientGuildEventComponent(IngredientGuildEventDescription* description) : ItemComponent(description) {}

    IngredientGuildEventDescription* ingredientGuildEventDescription() const;
    Item::IngredientItem* ingredientItem() const;
};

/// <guildEventPendingPrize>, 140405: the prize of a finished club event, until the standings are frozen.
class GuildEventPendingPrizeItemDescription : public ItemDescription {
public:
    Ptr<Item::BaseItem> CreateItem() override;
    Ptr<GuildEventPendingPrizeItem> CreateGuildEventPrizeItem();
};
