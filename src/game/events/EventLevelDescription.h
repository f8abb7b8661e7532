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
