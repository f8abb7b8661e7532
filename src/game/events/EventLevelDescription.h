#pragma once

#include "game/gamedata/descriptions/Description.h"
#include "game/items/loot/LootDescription.h"

/// One level of a timed event: the points to collect while at it, and the mystery box that completing it opens.
/// Levels are numbered from 1, and an owner finds them by their number, whatever their order in the file.
class EventLevelDescription : public Description {
public:
    void DeclareFields(XmlFields& fields) override;

    int level = 0;
    int points = 0;
    /// 0 for a level that pays nothing.
    int mysteryBoxId = 0;
};

/// A prize of a leaderboard, paid from its `rank` on, up to the rank before the next prize's.
class EventPrizeLootDescription : public LootDescription {
public:
    void DeclareFields(XmlFields& fields) override;

    int rank = 0;
};

/// Finding a level or a prize in the lists of the game data, which hold handles to their entries.
namespace EventTables {

/// The entry of that level, else the highest one, as a level beyond the last plays as the last; null for no entries.
template <class Entries>
auto* LevelOrHighest(const Entries& entries, int level) {
    decltype(entries.begin()->Get()) highest = nullptr;
    for (const auto& entry : entries) {
        if (entry->level == level) {
            return entry.Get();
        }
        if (!highest || entry->level > highest->level) {
            highest = entry.Get();
        }
    }
    return highest;
}

/// The prize paid at that rank, of prizes sorted by the rank they start at: the last that starts at or before it;
/// null for a rank before the first prize's.
template <class Prizes>
auto* PrizeOfRank(const Prizes& prizes, int rank) {
    for (auto prize = prizes.rbegin(); prize != prizes.rend(); ++prize) {
        if ((*prize)->rank <= rank) {
            return prize->Get();
        }
    }
    return decltype(prizes.begin()->Get()){nullptr};
}

}  // namespace EventTables
