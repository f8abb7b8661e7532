/*
 * Ties the player's achievement item to the life of the world. Creation finds or adds the item and
 * links the platform's service, the start sets the achievements counting and listens for
 * completions, and destruction undoes both. Without a local player the item stays null and these
 * steps are skipped. A completion becomes a banner only if the achievement building is finished.
 */
#include "game/quests/achievements/AchievementManager.h"

#include "game/accounts/platforms/SocialPlatformManager.h"
#include "game/foundation/shell/GameConstants.h"
#include "game/foundation/shell/MainController.h"
#include "game/foundation/shell/ZarvoConstants.h"
#include "game/items/LocalPlayer.h"
#include "game/quests/achievements/Achievement.h"
#include "game/quests/achievements/AchievementDescription.h"
#include "game/quests/achievements/AchievementItem.h"
#include "game/ui/notifications/SlidingNotification.h"
#include "game/world/buildings/Building.h"
#include "game/world/buildings/BuildingManager.h"

void AchievementManager::OnCreated() {
    RegisterInstance();
    LocalPlayer* player = MainController::GetLocalPlayer();
    if (!player) {
        return;
    }
    achievementItem = As<AchievementItem>(player->FindOrAddItem(GameConstants::ACHIEVEMENT_ITEM_ID));
    if (SocialPlatformManager* platform = SocialPlatformManager::Default()) {
        achievementItem->AddRemoteAchievements(platform->remoteAchievements);
    }
}

Building* AchievementManager::GetAchievementBuilding() {
    // The world may raise its buildings after the managers have started, or again for another layout.
    if (!achievementBuilding) {
        // Searches again on each call while the handle is empty, so a building that was not there
        // at the start is found by a later completion.
        if (const BuildingManager* buildings = BuildingManager::Instance()) {
            achievementBuilding = buildings->FindBuilding([](Building& building) {
                return building.GetBuildingItemDescription()->id == ZarvoConstants::ACHIEVEMENT_BUILDING_ID;
            });
        }
    }
    return achievementBuilding;
}

void AchievementManager::OnStarted() {
    GetAchievementBuilding();
    if (!achievementItem) {
        return;
    }
    achievementItem->RegisterAchievementListeners();
    // Subscribed after the registration, so a completion raised while the listeners are being set
    // up shows no banner.
    achievementItem->AchievementCompletedEvent.Subscribe(this, &AchievementManager::OnAchievementCompleted);
}

void AchievementManager::OnDestroyed() {
    RemoveInstance();
    if (!achievementItem) {
        return;
    }
    // The item comes from the player and is not destroyed here, so each tie to this manager and to
    // the world's events has to be cut by hand.
    achievementItem->AchievementCompletedEvent.UnsubscribeAll(this);
    achievementItem->RemoveAchievementListeners();
    achievementItem->RemoveRemoteAchievementss();
}

void AchievementManager::OnAchievementCompleted(Achievement* achievement) {
    SlidingNotificationManager* banners = SlidingNotificationManager::Instance();
    const Building* building = GetAchievementBuilding();
    // A completion that arrives before the building is finished is not kept for later; it simply
    // gets no banner. The achievement itself is not affected.
    if (!banners || !building || !building->IsBuildingCompleted()) {
        return;
    }
    banners->AddNotification(kNotificationTemplate, achievement->description);
}
