#pragma once

#include <set>
#include <string>
#include <vector>

#include "engine/base/DateTime.h"
#include "game/items/BaseItem.h"
#include "game/items/rewards/LootReward.h"

class AnalyticsEvent;
class CostGroupDescription;
class Lootable;
class TimeGroupDescription;

/// <gift>: one numbered box of an advent calendar, open for a while at an offset from the calendar's start.
class AdventCalendarGiftDescription : public Description {
public:
    void DeclareFields(XmlFields& fields) override;

    /// Seconds that it stays open; 0 for a bad or missing duration.
    double duration = 0;
    /// Seconds from the calendar's start to its opening.
    double startTime = 0;
    /// What it costs once it has frozen.
    Ptr<CostGroupDescription> cost;
    Ptr<Lootable> loot;
};

/// <adventCalendar>: a calendar of gift boxes that stands in the world while its window lasts.
class AdventCalendarDescription : public ItemDescription {
public:
    void DeclareFields(XmlFields& fields) override;
    void InitializeFromXml(const XmlElement& element) override;
    Ptr<Item::BaseItem> CreateItem() override;
    Ptr<Item::BaseItem> CreateAdventCalendarItem();

    /// Null for a number that names no gift.
    AdventCalendarGiftDescription* FindGiftDescription(int giftId) const;

    /// The calendar's object in the world.
    std::string prefab;
    std::string infoMenuPrefab;
    Ptr<TimeGroupDescription> times;
    /// In rising order of id.
    std::vector<Ptr<AdventCalendarGiftDescription>> gifts;
};

/// The player's running calendar: when its window started and ends, and the gifts he has taken. A gift is upcoming,
/// then open, then frozen; an open one is free, a frozen one can be bought. Each change is journalled; a refusal
/// changes nothing.
class AdventCalendarItem : public Item::BaseItem {
public:
    explicit AdventCalendarItem(AdventCalendarDescription* description);

    /// Joins the player for the window that is open now.
    void Start(DateTime now, LocalPlayer& player);
    /// Leaves the player.
    void End();

    bool IsExpired(DateTime now) const { return now >= endTime; }
    DateTime GetExpireTime() const { return endTime; }
    DateTime StartTime() const { return startTime; }
    bool IsGiftClaimed(int giftId) const { return claimedGiftIds.contains(giftId); }
    DateTime GetGiftStartTime(const AdventCalendarGiftDescription& gift) const;
    DateTime GetGiftEndTime(const AdventCalendarGiftDescription& gift) const;
    static DateTime GetGiftEndTimeFromStartTime(const AdventCalendarGiftDescription& gift, DateTime start);
    bool IsTimeToClaimGift(int giftId, DateTime now) const;
    bool IsGiftExpired(int giftId, DateTime now) const;

    /// The rewards are credited and pending.
    bool TryClaimGift(int giftId, DateTime now, LootRewards& rewards);
    bool TryBuyExpiredGift(int giftId, DateTime now, LootRewards& rewards);
    /// Null for an unknown gift, or one without a price.
    CostGroupDescription* GetBuyExpiredGiftCost(int giftId) const;
    bool CanAffordExpiredGift(int giftId) const;

    const Ptr<AdventCalendarDescription> adventCalendarDescription;

protected:
    Ptr<ItemNode> WriteSaveDataImpl() override;
    void ReadSaveDataImpl(const ItemNode& record) override;

private:
    LootRewards ClaimGift(const AdventCalendarGiftDescription& gift, AnalyticsEvent* event);

    DateTime startTime = DateTime::UnixEpoch();
    DateTime endTime = DateTime::UnixEpoch();
    std::set<int> claimedGiftIds;
};
