#pragma once

#include <vector>

#include "game/gamedata/descriptions/Database.h"
#include "game/items/levels/LevelDescription.h"

/// The levels in order. The game data numbers them from 1 without gaps.
class LevelDatabase : public Database {
public:
    static LevelDatabase& Instance();

    LevelDatabase();

    const std::vector<Ptr<LevelDescription>>& LevelDescriptions() const { return levelDescriptions; }
    /// Each of these gives null when there is no such level.
    LevelDescription* GetDefaultLevel() const;
    LevelDescription* GetLevelDescriptionFromLevel(int level) const;
    LevelDescription* GetNextLevel(const LevelDescription* level) const;

private:
    std::vector<Ptr<LevelDescription>> levelDescriptions;
};
