/*
 * Keeps one slot per manager name in a fixed order. Fill puts a class into the slot of its name,
 * and AddAllTo later creates the managers slot by slot, so the order in which features register
 * has no effect. Slots must be filled before AddAllTo runs, because it does not return to them.
 */
#include "game/world/ground/GroundManagers.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string>

#include "engine/scene/SceneObject.h"

namespace {

// The position in this list is the order of creation. A manager must stand after those it looks up
// while it is created.
constexpr auto kOrder = std::to_array<std::string_view>({
    "AccountManager",
    "LayoutManager",
    "GameActionQueue",
    "PlayerLevelManager",
    "ProductMasteryManager",
    "NpcManager",
    "IngameBadgeIconManager",
    "ScriptManager",
    "NotificationsScheduler",
    "IAPManager",
    "IapEventManager",
    "GameSaver",
    "AdProviderEventManager",
    "PlayerAvatarManager",
    "RestaurantOrdersManager",
    "BuildingManager",
    "RandomDropManager",
    "BadgedItemManager",
    "LevelAnalyticsStateManager",
    "FlyconManager",
    "AchievementManager",
    "IapPackStateMachineManager",
    "TimedIapManager",
    "NewsManager",
    "FacebookPictureGameUserCache",
    "RateOurAppManager",
    "RelationshipManager",
    "GuildEventManager",
    "GuildEventOrdersManager",
    "GuildEventPostmanManager",
    "GuildGiftManager",
    "CustomerServiceMessageManager",
    "PromoGiftManager",
    "VipManager",
    "InviteFriendsManager",
    "VisitorManager",
    "NotificationPermissionManager",
    "FacebookIncentiveManager",
    "CommunityEventManager",
    "HelpManager",
    "RoomManager",
    "SocialCollectibleManager",
    "QuestManager",
    "ChefChallengeManager",
    "ChefChallengePendingPrizeManager",
    "GameLoginPopupManager",
    "DailyRewardManager",
    "VideoCampaignManager",
    "PushTagManager",
    "ChatStickerBoxManager",
    "PartnershipManager",
    "BingoEventManager",
    "BingoEventPendingPrizeManager",
    "NudgeManager",
    "VisitNpcManager",
    "IapIndicatorManager",
});

// A static inside the function is made on first use, so the table is ready however early Fill is
// called. It starts with null in every slot.
std::array<const ComponentClass*, kOrder.size()>& Places() {
    static std::array<const ComponentClass*, kOrder.size()> places{};
    return places;
}

}  // namespace

// Filling a name again replaces the earlier class. Only the address is kept, so the class object
// must outlive the table's use.
void GroundManagers::Fill(std::string_view name, const ComponentClass& managerClass) {
    const auto place = std::ranges::find(kOrder, name);
    if (place == kOrder.end()) {
        throw std::logic_error("The ground has no place for the manager " + std::string(name));
    }
    Places()[place - kOrder.begin()] = &managerClass;
}

void GroundManagers::AddAllTo(SceneObject& ground) {
    for (const ComponentClass* managerClass : Places()) {
        // A name that no feature has filled is skipped.
        if (managerClass) {
            ground.Add(*managerClass);
        }
    }
}
