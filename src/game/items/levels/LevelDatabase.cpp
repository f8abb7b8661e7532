/*
 * Keeps the game data's levels in one vector, sorted once on construction, and answers lookups by
 * position or by id. A level number becomes an index directly, so the answers are right only while
 * the numbers run from 1 without gaps or duplicates.
 */
#include "game/items/levels/LevelDatabase.h"

#include <algorithm>

#include "game/gamedata/descriptions/DescriptionDatabase.h"

LevelDatabase& LevelDatabase::Instance() {
    return GetInstance<LevelDatabase>();
}

LevelDatabase::LevelDatabase() : levelDescriptions(DescriptionDatabase::FindDescriptions<LevelDescription>()) {
    std::ranges::stable_sort(levelDescriptions, {}, [](const LevelDescription* level) { return level->level; });
}

LevelDescription* LevelDatabase::GetDefaultLevel() const {
    return GetLevelDescriptionFromLevel(1);
}

LevelDescription* LevelDatabase::GetLevelDescriptionFromLevel(int level) const {
    // Level 1 sits at index 0. With 50 levels, 50 gives index 49, while 0 and 51 give null.
    return level >= 1 && level <= std::ssize(levelDescriptions) ? levelDescriptions[level - 1].Get() : nullptr;
}

LevelDescription* LevelDatabase::GetNextLevel(const LevelDescription* level) const {
    if (!level) {
        return nullptr;
    }
    // By id, since an experiment may have replaced the description that the player holds.
    auto position = std::ranges::find_if(levelDescriptions, FindItemById(level->id));
    // The increment runs only after the id was found, so it never steps past the end.
    return position == levelDescriptions.end() || ++position == levelDescriptions.end() ? nullptr : position->Get();
}
