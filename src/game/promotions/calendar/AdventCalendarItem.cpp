/*
 * Reads advent calendars from XML and keeps a player's progress through one of them. A description
 * makes the item, and Start gives it to the player and fixes its window. Gift times are then
 * worked out from the stored start plus the gift's own offset, so they are not saved themselves.
 * The time decides between two ways to take a gift, free while it is open or for a price once
 * frozen, and both end in ClaimGift, which marks the number as taken. The window and the taken
 * numbers are what the save record carries.
 */
#include "game/promotions/calendar/AdventCalendarItem.h"

#include <algorithm>

#include "game/analytics/AnalyticsEventParameter.h"
#include "game/analytics/ZarvoAnalyticsEvent.h"
#include "game/gamedata/descriptions/XmlFields.h"
#include "game/gamedata/time/TimeGroupDescription.h"
#include "game/items/LocalPlayer.h"
#include "game/items/costs/CostGroupDescription.h"
#include "game/items/loot/Lootable.h"
#include "game/items/rewards/Loots.h"
#include "game/server/journal/ValidationManager.h"
#include "game/server/records/JsonSaveUtils.h"
#include "game/server/records/PromotionNodes.h"

void AdventCalendarGiftDescription::DeclareFields(XmlFields& fields) {
    Description::DeclareFields(fields);
    fields.Seconds("duration", duration);
    fields.Seconds("startTime", startTime);
    fields.Child("cost", cost);
    Lootable::DeclareField(fields, loot);
}

void AdventCalendarDescription::DeclareFields(XmlFields& fields) {
    ItemDescription::DeclareFields(fields);
    fields.Attribute("prefab", prefab);
    fields.Attribute("infoMenuPrefab", infoMenuPrefab);
    fields.Child("times", times);
    fields.Children("gift", gifts);
}

void AdventCalendarDescription::InitializeFromXml(const XmlElement& element) {
    ItemDescription::InitializeFromXml(element);
    // Gifts that share an id keep their loaded order, and FindGiftDescription returns the first
    // match, so the sort does not change which of them it finds.
    std::ranges::stable_sort(gifts, {}, [](const AdventCalendarGiftDescription* gift) { return gift->id; });
}

Ptr<Item::BaseItem> AdventCalendarDescription::CreateItem() {
    return CreateAdventCalendarItem();
}

Ptr<Item::BaseItem> AdventCalendarDescription::CreateAdventCalendarItem() {
    return Make<AdventCalendarItem>(this);
}

AdventCalendarGiftDescription* AdventCalendarDescription::FindGiftDescription(int giftId) const {
    const auto found = std::ranges::find_if(gifts, FindItemById(giftId));
    return found == gifts.end() ? nullptr : found->Get();
}

AdventCalendarItem::AdventCalendarItem(AdventCalendarDescription* description)
    : BaseItem(description), adventCalendarDescription(description) {}

// The item joins the player before its window is known. If no time frame is active, both times
// stay as they were, which for a new item is the epoch, so IsExpired already holds for the
// present.
void AdventCalendarItem::Start(DateTime now, LocalPlayer& player) {
    player.AddItem(this);
    const TimeGroupDescription* times = adventCalendarDescription->times;
    if (const std::optional<TimeFrame> frame = times ? times->GetActiveTimeFrame(now) : std::nullopt) {
        startTime = frame->startDateTime;
        endTime = frame->endDateTime;
    }
    ValidationManager::Instance()->StartAdventCalendar(startTime);
}

void AdventCalendarItem::End() {
    if (LocalPlayer* owner = Owner()) {
        owner->RemoveItem(this, 1);
    }
    ValidationManager::Instance()->EndAdventCalendar();
}

DateTime AdventCalendarItem::GetGiftStartTime(const AdventCalendarGiftDescription& gift) const {
    return startTime.AddSeconds(gift.startTime);
}

DateTime AdventCalendarItem::GetGiftEndTime(const AdventCalendarGiftDescription& gift) const {
    return GetGiftEndTimeFromStartTime(gift, GetGiftStartTime(gift));
}

DateTime AdventCalendarItem::GetGiftEndTimeFromStartTime(const AdventCalendarGiftDescription& gift, DateTime start) {
    return start.AddSeconds(gift.duration);
}

// The opening moment counts and the end does not, so a gift cannot be open and frozen at once.
// With startTime 86400 and duration 3600 it is open from 86400 seconds after the calendar's start
// up to, but not including, 90000, where IsGiftExpired takes over. A duration of 0 leaves it
// frozen from its start. An unknown number is neither open nor frozen.
bool AdventCalendarItem::IsTimeToClaimGift(int giftId, DateTime now) const {
    const AdventCalendarGiftDescription* gift = adventCalendarDescription->FindGiftDescription(giftId);
    return gift && GetGiftStartTime(*gift) <= now && now < GetGiftEndTime(*gift);
}

bool AdventCalendarItem::IsGiftExpired(int giftId, DateTime now) const {
    const AdventCalendarGiftDescription* gift = adventCalendarDescription->FindGiftDescription(giftId);
    return gift && now >= GetGiftEndTime(*gift);
}

// Does not check whether the gift was taken or its time has come; both callers do that first. The
// number is marked even when the gift has no loot, and the list of rewards is then empty.
LootRewards AdventCalendarItem::ClaimGift(const AdventCalendarGiftDescription& gift, AnalyticsEvent* event) {
    claimedGiftIds.insert(gift.id);
    const Ptr<Loots> loots = gift.loot ? gift.loot->CreateLoots() : nullptr;
    return loots ? loots->AddPendingRewardsToPlayer(*Owner(), event) : LootRewards();
}

bool AdventCalendarItem::TryClaimGift(int giftId, DateTime now, LootRewards& rewards) {
    // Cleared before the checks, so that a refusal does not hand back rewards from an earlier
    // call.
    rewards.clear();
    const AdventCalendarGiftDescription* gift = adventCalendarDescription->FindGiftDescription(giftId);
    if (!gift || IsGiftClaimed(giftId) || !IsTimeToClaimGift(giftId, now)) {
        return false;
    }
    const auto event = Make<ZarvoAnalyticsEvent>(AnalyticsEventName::AdventCal_ClaimReward, Owner());
    event->AddParam(AnalyticsEventParameter::_Number_or_ID, giftId);
    rewards = ClaimGift(*gift, event);
    event->Send();
    ValidationManager::Instance()->CollectAdventCalendarGift(giftId);
    return true;
}

// The price is taken after the other conditions have passed, so a gift that is unknown, already
// taken or still open costs nothing. If the payment fails, the event is dropped unsent and the
// gift stays unclaimed.
bool AdventCalendarItem::TryBuyExpiredGift(int giftId, DateTime now, LootRewards& rewards) {
    rewards.clear();
    const AdventCalendarGiftDescription* gift = adventCalendarDescription->FindGiftDescription(giftId);
    if (!gift || IsGiftClaimed(giftId) || !IsGiftExpired(giftId, now)) {
        return false;
    }
    const auto event = Make<ZarvoAnalyticsEvent>(AnalyticsEventName::AdventCal_UnlockExpired, Owner());
    event->AddParam(AnalyticsEventParameter::_Number_or_ID, giftId);
    // A frozen gift without a price cannot be bought.
    if (!gift->cost || !gift->cost->TryDeductFromPlayer(*Owner(), event)) {
        return false;
    }
    rewards = ClaimGift(*gift, event);
    event->Send();
    ValidationManager::Instance()->BuyAdventCalendarGift(giftId);
    return true;
}

CostGroupDescription* AdventCalendarItem::GetBuyExpiredGiftCost(int giftId) const {
    const AdventCalendarGiftDescription* gift = adventCalendarDescription->FindGiftDescription(giftId);
    return gift ? gift->cost.Get() : nullptr;
}

// Looks at the price and the player's means, not at whether the gift is frozen or taken;
// TryBuyExpiredGift tests those.
bool AdventCalendarItem::CanAffordExpiredGift(int giftId) const {
    const CostGroupDescription* cost = GetBuyExpiredGiftCost(giftId);
    return cost && Owner() && cost->CanAfford(*Owner());
}

Ptr<ItemNode> AdventCalendarItem::WriteSaveDataImpl() {
    const auto node = Make<AdventCalendarItemNode>();
    node->startTime = Utils::JsonSaveUtils::WriteDateTime(startTime);
    node->endTime = Utils::JsonSaveUtils::WriteDateTime(endTime);
    node->claimedGiftIds = std::vector<int>(claimedGiftIds.begin(), claimedGiftIds.end());
    return node;
}

// A record of another kind leaves the item as it is. The window is restored and not looked up
// again, so changed times in the game data do not move a calendar that is already running.
void AdventCalendarItem::ReadSaveDataImpl(const ItemNode& record) {
    const auto* node = As<AdventCalendarItemNode>(&record);
    if (!node) {
        return;
    }
    startTime = Utils::JsonSaveUtils::ReadDateTime(node->startTime);
    endTime = Utils::JsonSaveUtils::ReadDateTime(node->endTime);
    claimedGiftIds = std::set<int>(node->claimedGiftIds.begin(), node->claimedGiftIds.end());
}
