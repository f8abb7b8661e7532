/*
 * Keeps the local player's set of badged shop items current. RefreshBadgedItems runs once the
 * descriptions are loaded, whenever the player's level is updated, and when an item's availability
 * is next due to change. Each run gathers the ids to add and to remove, hands them to the player
 * together, and schedules the next run through RefreshAt. If the viewed player isn't the local
 * one, nothing is subscribed or scheduled.
 */
#include "game/market/shop/badges/BadgedItemManager.h"

#include <vector>

#include "game/foundation/shell/MainController.h"
#include "game/foundation/time/DateTimeManager.h"
#include "game/gamedata/descriptions/DescriptionDatabase.h"
#include "game/gamedata/requirements/RequirementGroup.h"
#include "game/gamedata/requirements/kinds/ItemCountBasedRequirement.h"
#include "game/items/LocalPlayer.h"
#include "game/world/catalogue/ShopItemDatabase.h"
#include "game/world/catalogue/ShopItemDescription.h"

using Requirements::ItemCountBasedRequirement;
using Requirements::PlayerLevelRequirement;

void BadgedItemManager::OnCreated() {
    RegisterInstance();
    LocalPlayer* viewed = MainController::GetCurrentlyViewedPlayer();
    if (viewed && viewed->IsLocal()) {
        player = viewed;
        player->LevelUpdated.Subscribe(this, &BadgedItemManager::RefreshBadgedItems);
        StartTask(RefreshOnceLoaded());
    }
}

void BadgedItemManager::OnDestroyed() {
    RemoveInstance();
    if (player) {
        player->LevelUpdated.UnsubscribeAll(this);
    }
}

Task BadgedItemManager::RefreshOnceLoaded() {
    // Requirements may ask managers that are created after this one.
    co_await NextFrame();
    co_await Until(DescriptionDatabase::IsLoaded);
    RefreshBadgedItems();
}

Task BadgedItemManager::RefreshAt(DateTime time) {
    // A window is still open at the very instant of its end, which must not schedule itself again without a pause.
    co_await NextFrame();
    co_await DateTimeManager::WaitUntilDateTimeUtc(time);
    RefreshBadgedItems();
}

void BadgedItemManager::RefreshBadgedItems() {
    if (!player) {
        return;
    }
    // Ids are gathered first and applied after the loops, so the states don't change while they
    // are being walked through.
    std::vector<int> idsToRemove;
    for (const auto& [id, viewed] : player->BadgedItemStates()) {
        if (ShouldRemoveBadgedItem(DescriptionDatabase::FindDescription<ShopItemDescription>(id), viewed)) {
            idsToRemove.push_back(id);
        }
    }

    std::vector<int> idsToAdd;
    std::optional<DateTime> next;
    for (const ShopItemDescription* item : ShopItemDatabase::Instance().ShopItemDescriptions()) {
        if (!player->IsBadgedItem(item->id) && IsValidBadgedItem(*item)) {
            idsToAdd.push_back(item->id);
        }
        // Only the earliest time is kept: of 10:00 and 9:00, 9:00 wins, and the run at 9:00 then
        // finds 10:00 by itself.
        if (const std::optional<DateTime> time = GetTimeToRefresh(*item); time && (!next || *time < *next)) {
            next = time;
        }
    }

    player->UpdateBadgedItems(idsToAdd, idsToRemove);
    if (next) {
        // Replaces the timer that is still waiting, or each level update would leave one more
        // behind.
        StopAllTasks();
        StartTask(RefreshAt(*next));
    }
}

bool BadgedItemManager::IsValidBadgedItem(const ShopItemDescription& item) {
    const int level = MainController::GetLocalPlayer()->LevelNumber();
    // The level must match exactly: an item unlocked at level 5 qualifies at 5 but no longer at 6,
    // unless it still counts as new.
    return IsItemPurchasable(item) && (IsItemUnlockedAtLevel(item, level) || item.IsNew(NowUtc()));
}

// Take an item unlocked at level 5 when the player reaches 6: its badge goes if it was viewed and
// stays if not. An item whose badge came only from being new loses it once that ends, viewed or
// not. An id without a description is dropped.
bool BadgedItemManager::ShouldRemoveBadgedItem(const ShopItemDescription* item, bool viewed) {
    if (!item) {
        return true;
    }
    if (IsValidBadgedItem(*item)) {
        return false;
    }
    // What an earlier level unlocked waits until it has been seen.
    return viewed || !IsItemPurchasable(*item) || !IsItemUnlockedByLevelUp(*item);
}

bool BadgedItemManager::IsItemPurchasable(const ShopItemDescription& item) {
    return item.IsPurchasable() && item.AreRequirementsSatisfied() && item.IsAvailableNow(NowUtc());
}

bool BadgedItemManager::IsItemUnlockedAtLevel(const ShopItemDescription& item, int level) {
    const Requirements::RequirementGroup* requirements = item.GetRequirements();
    if (!requirements) {
        return false;
    }
    const auto* needsLevel = requirements->FindRequirement<PlayerLevelRequirement>();
    const auto* limit = requirements->FindRequirement<ItemCountBasedRequirement>();
    // A raised count limit counts as an unlock too: a limit that grows from 2 to 3 at level 8
    // makes the item qualify at 8.
    return (needsLevel && needsLevel->level == level) || (limit && limit->GetItemCountIncreaseAtLevel(level) > 0);
}

// Asks only whether a level can unlock the item, not which one.
bool BadgedItemManager::IsItemUnlockedByLevelUp(const ShopItemDescription& item) {
    const Requirements::RequirementGroup* requirements = item.GetRequirements();
    return requirements && (requirements->FindRequirement<PlayerLevelRequirement>() ||
                            requirements->FindRequirement<ItemCountBasedRequirement>());
}

std::optional<DateTime> BadgedItemManager::GetTimeToRefresh(const ShopItemDescription& item) {
    if (!item.IsPurchasable()) {
        return std::nullopt;
    }
    const std::optional<DateTime> upcoming = item.GetUpcomingAvailableTime(NowUtc());
    // An opening still to come takes precedence over the end of the current window. With neither,
    // the item asks for no refresh.
    return upcoming ? upcoming : item.GetExpireTime(NowUtc());
}
