#pragma once

#include <string>
#include <vector>

#include "game/gamedata/descriptions/Database.h"
#include "game/gamedata/descriptions/Description.h"

class GuildEventPrizeLootDescription;
class SceneObject;

/// <prizeLoots>: one prize table of a league, which a guild event chooses by its id.
class LeaguePrizeLootsDescription : public Description {
public:
    void DeclareFields(XmlFields& fields) override;

    /// Sorted by rank, best first.
    std::vector<Ptr<GuildEventPrizeLootDescription>> loots;
};

/// <league>: a rung of the guilds' ladder, which a guild names by this description's id.
///  - A guild at or above `promoteExpThreshold` goes up to `level` + 1, one at or below `demoteExpThreshold` down.
///  - A loot table pays the ranks from its own to the one before the next table's; a better rank than the first
///    table's gets nothing.
class LeagueDescription : public Description {
public:
    void DeclareFields(XmlFields& fields) override;

    /// Null for a rank that no table covers.
    static GuildEventPrizeLootDescription* GetLootDescription(
        const std::vector<Ptr<GuildEventPrizeLootDescription>>& loots, int rank);
    /// The league experience that a loot table pays; 0 without a leagueExp entry.
    static int GetLeagueExp(const GuildEventPrizeLootDescription* loot);

    SceneObject* CreateIcon(SceneObject* parent) const;
    LeaguePrizeLootsDescription* GetLeaguePrizeLoots(int prizeLootsId) const;
    GuildEventPrizeLootDescription* GetPrizeLootDescription(int rank, int prizeLootsId) const;
    GuildEventPrizeLootDescription* GetGuildLootDescription(int rank) const;
    int GetRewardLeagueExp(int rank) const;
    /// The shown experience plus the added, kept within the thresholds.
    int GetNewLeagueExp(int leagueExp, int addedLeagueExp) const;

    int level = 0;
    int demoteExpThreshold = 0;
    int promoteExpThreshold = 0;
    /// Event orders that a member must serve to share the event's prize.
    int prizeOrderThreshold = 0;
    std::string iconPrefab;
    std::string archBuildingPrefab;
    /// Sorted by rank, best first.
    std::vector<Ptr<GuildEventPrizeLootDescription>> guildLoots;
    std::vector<Ptr<LeaguePrizeLootsDescription>> prizeLootsList;
};

/// Every league of the game data.
class LeagueDatabase : public Database {
public:
    LeagueDatabase();
    static LeagueDatabase& Instance() { return GetInstance<LeagueDatabase>(); }

    /// In the game data's order.
    const std::vector<Ptr<LeagueDescription>>& leagueDescriptions() const { return leagues; }
    /// The first of that level; null when there is none.
    LeagueDescription* GetLeagueDescription(int level) const;
    bool HasNextLeague(const LeagueDescription& league) const;
    bool HasPrevLeague(const LeagueDescription& league) const;
    /// The league that an experience leads to; the same one when the neighbour is missing.
    LeagueDescription* GetNewLeague(LeagueDescription& league, int leagueExp) const;

private:
    std::vector<Ptr<LeagueDescription>> leagues;
};
