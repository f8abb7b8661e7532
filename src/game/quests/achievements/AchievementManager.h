#pragma once

#include "engine/base/Handles.h"
#include "game/foundation/utils/SingletonBehaviour.h"

class Achievement;
class AchievementItem;
class Building;

/// Keeps the player's achievements counting while the world runs, and announces each one that is completed once the
/// achievement building stands.
class AchievementManager : public Utils::SingletonBehaviour<AchievementManager> {
public:
    static constexpr const char* kNotificationTemplate = "UI/Achievement/AchievementNotification";

    /// Null without a local player.
    AchievementItem* GetAchievementItem() const { return achievementItem.Get(); }
    /// The world's, or null.
    Building* GetAchievementBuilding();

    void OnCreated() override;
    void OnStarted() override;
    void OnDestroyed() override;

private:
    void OnAchievementCompleted(Achievement* achievement);

    Ptr<AchievementItem> achievementItem;
    Ref<Building> achievementBuilding;
};
