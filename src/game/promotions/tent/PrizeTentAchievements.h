#pragma once

#include "game/quests/achievements/AchievementKinds.h"

namespace Achievements {

/// Counts the boxes bought at the prize tent.
class BuyPrizeTentMysteryBoxAchievement
    : public CountingAchievement<&GameEventManager::PrizeTentMysteryBoxBoughtEvent> {
public:
    using CountingAchievement::CountingAchievement;
};

}  // namespace Achievements

class BuyPrizeTentMysteryBoxAchievementDescription
    : public AchievementKindDescription<Achievements::BuyPrizeTentMysteryBoxAchievement> {};
