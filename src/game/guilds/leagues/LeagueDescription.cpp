/*
 * Reads the leagues and their loot tables from the game data and answers what a rank pays and
 * where a guild's experience leads. Reading sorts the tables by rank, which the lookups by rank
 * build on. After an event the path runs from the guild's rank through GetRewardLeagueExp to
 * GetNewLeagueExp, and LeagueDatabase::GetNewLeague turns that result into a league. Leagues are
 * linked by their level numbers alone, so a neighbour is found by searching for level plus or
 * minus one.
 */
#include "game/guilds/leagues/LeagueDescription.h"

#include <algorithm>

#include "game/events/EventLevelDescription.h"
#include "game/gamedata/descriptions/DescriptionDatabase.h"
#include "game/gamedata/descriptions/XmlFields.h"
#include "game/guilds/events/GuildEventPrizeLootDescription.h"
#include "game/items/loot/LootSubEntryMarkerDescription.h"
#include "game/ui/menus/MenuUtils.h"

namespace {

// Stable, so tables of equal rank keep the order of the game data.
void SortByRank(std::vector<Ptr<GuildEventPrizeLootDescription>>& loots) {
    std::ranges::stable_sort(loots, {}, &GuildEventPrizeLootDescription::rank);
}

}  // namespace

void LeaguePrizeLootsDescription::DeclareFields(XmlFields& fields) {
    Description::DeclareFields(fields);
    fields.Children("loot", loots);
    // The list is filled by the line above only when reading, so sorting belongs after it and to
    // that case alone.
    if (fields.IsReading()) {
        SortByRank(loots);
    }
}

void LeagueDescription::DeclareFields(XmlFields& fields) {
    Description::DeclareFields(fields);
    fields.Attribute("level", level);
    fields.Attribute("demoteExpThreshold", demoteExpThreshold);
    fields.Attribute("promoteExpThreshold", promoteExpThreshold);
    fields.Attribute("prizeOrderThreshold", prizeOrderThreshold);
    fields.Attribute("iconPrefab", iconPrefab);
    fields.Attribute("archBuildingPrefab", archBuildingPrefab);
    fields.Children("guildLoots", "loot", guildLoots);
    fields.Children("prizeLoots", prizeLootsList);
    if (fields.IsReading()) {
        SortByRank(guildLoots);
    }
}

GuildEventPrizeLootDescription* LeagueDescription::GetLootDescription(
    const std::vector<Ptr<GuildEventPrizeLootDescription>>& loots, int rank) {
    return EventTables::PrizeOfRank(loots, rank);
}

int LeagueDescription::GetLeagueExp(const GuildEventPrizeLootDescription* loot) {
    const auto* entry = loot ? loot->GetFirstSubEntryDescription<LootSubEntryLeagueExpDescription>() : nullptr;
    return entry ? entry->count : 0;
}

SceneObject* LeagueDescription::CreateIcon(SceneObject* parent) const {
    return iconPrefab.empty() ? nullptr : MenuUtils::CreateSpriteIcon(iconPrefab, parent);
}

LeaguePrizeLootsDescription* LeagueDescription::GetLeaguePrizeLoots(int prizeLootsId) const {
    for (const Ptr<LeaguePrizeLootsDescription>& table : prizeLootsList) {
        if (table->id == prizeLootsId) {
            return table;
        }
    }
    return nullptr;
}

GuildEventPrizeLootDescription* LeagueDescription::GetPrizeLootDescription(int rank, int prizeLootsId) const {
    const LeaguePrizeLootsDescription* table = GetLeaguePrizeLoots(prizeLootsId);
    return table ? GetLootDescription(table->loots, rank) : nullptr;
}

GuildEventPrizeLootDescription* LeagueDescription::GetGuildLootDescription(int rank) const {
    return GetLootDescription(guildLoots, rank);
}

// Needs no checks of its own: a rank without a table gives a null loot, which GetLeagueExp turns
// into 0.
int LeagueDescription::GetRewardLeagueExp(int rank) const {
    return GetLeagueExp(GetGuildLootDescription(rank));
}

// The sum can reach a threshold but not pass it: with thresholds of -3 and 5, 4 + 3 gives 5 and -1
// - 4 gives -3. The inner max keeps the upper bound from lying below the lower one, which
// std::clamp forbids.
int LeagueDescription::GetNewLeagueExp(int leagueExp, int addedLeagueExp) const {
    return std::clamp(leagueExp + addedLeagueExp, demoteExpThreshold,
                      std::max(demoteExpThreshold, promoteExpThreshold));
}

LeagueDatabase::LeagueDatabase() : leagues(DescriptionDatabase::FindDescriptions<LeagueDescription>()) {}

LeagueDescription* LeagueDatabase::GetLeagueDescription(int level) const {
    for (const Ptr<LeagueDescription>& league : leagues) {
        if (league->level == level) {
            return league;
        }
    }
    return nullptr;
}

bool LeagueDatabase::HasNextLeague(const LeagueDescription& league) const {
    return GetLeagueDescription(league.level + 1) != nullptr;
}

bool LeagueDatabase::HasPrevLeague(const LeagueDescription& league) const {
    return GetLeagueDescription(league.level - 1) != nullptr;
}

// Moves one level at most. The comparisons include the thresholds, since GetNewLeagueExp stops
// exactly on them. Promotion is tested first, so if both thresholds are 0, an experience of 0
// looks upwards.
LeagueDescription* LeagueDatabase::GetNewLeague(LeagueDescription& league, int leagueExp) const {
    LeagueDescription* next = nullptr;
    if (leagueExp >= league.promoteExpThreshold) {
        next = GetLeagueDescription(league.level + 1);
    } else if (leagueExp <= league.demoteExpThreshold) {
        next = GetLeagueDescription(league.level - 1);
    }
    return next ? next : &league;
}
