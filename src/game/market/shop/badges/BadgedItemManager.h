#pragma once

#include <optional>

#include "engine/base/DateTime.h"
#include "game/foundation/utils/SingletonBehaviour.h"

class LocalPlayer;
class ShopItemDescription;

/// Gives a "new" badge to what the latest level has unlocked and to what has just come into the shop, and takes the
/// stale ones away.
class BadgedItemManager : public Utils::SingletonBehaviour<BadgedItemManager> {
public:
    void RefreshBadgedItems();

    static bool IsValidBadgedItem(const ShopItemDescription& item);
    static bool ShouldRemoveBadgedItem(const ShopItemDescription* item, bool viewed);
    static bool IsItemPurchasable(const ShopItemDescription& item);
    static bool IsItemUnlockedAtLevel(const ShopItemDescription& item, int level);
    static bool IsItemUnlockedByLevelUp(const ShopItemDescription& item);
    /// When the item next comes into the shop, or leaves it.
    static std::optional<DateTime> GetTimeToRefresh(const ShopItemDescription& item);

    void OnCreated() override;
    void OnDestroyed() override;

private:
    Task RefreshOnceLoaded();
    Task RefreshAt(DateTime time);

    Ref<LocalPlayer> player;
};
