#pragma once

#include "game/gamedata/descriptions/Description.h"

class FacebookOpenGraphDescription;
class Lootable;
class Loots;

/// <level>: one level of the player.
class LevelDescription : public Description {
public:
    void DeclareFields(XmlFields& fields) override;

    /// A new roll of the rewards for reaching this level, or null when it has none.
    Ptr<Loots> CreateLevelUpLoots() const;

    int level = 0;
    /// What it takes to leave this level.
    int exp = 0;
    Ptr<Lootable> lootable;
    Ptr<FacebookOpenGraphDescription> facebookOpenGraphDescription;
};
