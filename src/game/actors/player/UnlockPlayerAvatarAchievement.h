#pragma once

#include "game/quests/achievements/AchievementKinds.h"

namespace Achievements {

/// Counts the player's avatars beyond those that every player has. Nothing raises its event yet, so it counts once a
/// feature unlocks avatars.
class UnlockPlayerAvatarAchievement : public BusAchievement {
public:
    using BusAchievement::BusAchievement;

    void RegisterListeners() override;
    void RemoveListeners() override;

private:
    void OnPlayerAvatarUnlocked();
};

}  // namespace Achievements

class UnlockPlayerAvatarAchievementDescription
    : public AchievementKindDescription<Achievements::UnlockPlayerAvatarAchievement> {};
