#pragma once

#include <vector>

#include "game/gamedata/descriptions/Description.h"

/// <bondLevel>: one step of a pet's bond, and the bond experience that leads out of it.
class BondLevelDescription : public Description {
public:
    void DeclareFields(XmlFields& fields) override;

    int level = 0;
    /// Below 1 the level is never left, and shows no progress.
    int exp = 0;
};

/// <petSettings>: the rules that all pets share. The table of bond levels is never empty.
class PetSettingsDescription : public Description {
public:
    /// The record 148001; settings with a single bond level stand in when the game data has none.
    static Ptr<PetSettingsDescription> Instance();

    void DeclareFields(XmlFields& fields) override;

    /// That level's entry; below the table its first, above it its last.
    BondLevelDescription* GetBondLevelDescription(int bondLevel) const;
    bool IsMaxBondLevel(int bondLevel) const;

    /// The pending bond experience of one claim.
    int bondExp = 0;
    /// In UTF-16 units.
    int minNameLength = 0;
    int maxNameLength = 0;
    int helpPoints = 0;
    int socialExp = 0;
    std::vector<Ptr<BondLevelDescription>> bondLevels;
};
