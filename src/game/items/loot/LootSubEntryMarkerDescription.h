#pragma once

#include "game/items/loot/LootSubEntryDescription.h"

/// Marks a guild's prize table with something that the server grants. It gives the player no reward.
class LootSubEntryMarkerDescription : public LootSubEntryDescription {
public:
    Ptr<LootReward> CreateLootReward() const override { return nullptr; }
    bool IsIdenticalToReward(const LootReward* /*reward*/) const override { return false; }
    bool RewardTypeEquals(const LootReward* /*reward*/) const override { return false; }
};

/// <guildTrophy>
class LootSubEntryGuildTrophyDescription : public LootSubEntryMarkerDescription {};

/// <leagueExp>
class LootSubEntryLeagueExpDescription : public LootSubEntryMarkerDescription {
public:
    void DeclareFields(XmlFields& fields) override;

    int count = 0;
};
