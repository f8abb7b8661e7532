/*
 * Records how a load ended and passes the result on to the subscribers.
 */
#include "game/quests/achievements/RemoteAchievements.h"

void RemoteAchievements::OnAchievementsLoaded(bool success) {
    if (success) {
        ready = true;
    }
    // Fired after the flag is set, because AchievementItem reports its progress from this event
    // and only to a ready service.
    achievementsLoaded.Fire(success, this);
}
