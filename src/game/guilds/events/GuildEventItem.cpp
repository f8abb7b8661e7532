/*
 * Holds a player's progress through one club event, from the start loot to the prize that stays
 * behind. Points are measured first against the current sub-level and then against the level;
 * claiming a milestone draws from its mystery box, reports to the journal and moves the level and
 * sub-level pointers on. CreateItems has to run before StartGuildEvent, which hands the created
 * items to the player and journals their uids. StopGuildEvent clears the event's goods, leaves a
 * pending prize and removes the item from its owner. Saves hold only the uids of the event's
 * items, which are looked up again from the owner on demand.
 */
#include "game/guilds/events/GuildEventItem.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/base/EnumNames.h"
#include "engine/base/Log.h"
#include "game/analytics/ZarvoAnalyticsEvent.h"
#include "game/events/EventRun.h"
#include "game/foundation/shell/ZarvoConstants.h"
#include "game/foundation/time/DateTimeManager.h"
#include "game/gamedata/descriptions/DescriptionDatabase.h"
#include "game/guilds/events/GuildEventDescriptions.h"
#include "game/guilds/events/GuildEventLeaderboardGroupCache.h"
#include "game/guilds/events/GuildEventOrderItem.h"
#include "game/guilds/events/GuildEventPendingPrize.h"
#include "game/guilds/records/GuildSummary.h"
#include "game/items/LocalPlayer.h"
#include "game/items/drops/KeptMysteryBoxes.h"
#include "game/items/drops/MysteryBox.h"
#include "game/items/kinds/StickerComponent.h"
#include "game/items/loot/BucketLootDescription.h"
#include "game/items/loot/Lootable.h"
#include "game/items/references/InitialItemsDescription.h"
#include "game/items/rewards/LootItemReward.h"
#include "game/items/rewards/Loots.h"
#include "game/items/storage/IngredientStorage.h"
#include "game/production/foodbuildings/FoodBuildingComponent.h"
#include "game/production/products/ProductItem.h"
#include "game/production/products/ProductItemDescription.h"
#include "game/production/thoughts/ThoughtSlotsItem.h"
#include "game/server/journal/ValidationManager.h"
#include "game/server/records/GuildEventNodes.h"
#include "game/server/records/JsonSaveUtils.h"
#include "game/server/records/RandomRewardNodes.h"

namespace {

// Dereferenced without a test, so the validation manager must exist before an event is started,
// advanced or stopped.
ValidationManager& Journal() {
    return *ValidationManager::Instance();
}

}  // namespace

GuildEventDescription* GuildEventItem::guildEventDescription() const {
    return As<GuildEventDescription>(description);
}

// Listeners hear only of real changes. Loading a save passes through here too, so restored points
// are announced when they differ.
void GuildEventItem::SetPoints(int value) {
    if (value == points) {
        return;
    }
    points = value;
    PointsUpdatedEvent.Fire();
}

// A null level pointer means that no position has been set, and the first call then places the
// event at level 1 and its sub-level 1. Both pointers are set together; once the level is set, a
// null sub-level is a state of its own: none is left to claim in this level.
GuildEventLevelDescription* GuildEventItem::LevelDescription() const {
    if (!levelDescription) {
        const GuildEventDescription* event = guildEventDescription();
        levelDescription = event ? event->GetLevelDescription(1) : nullptr;
        subLevelDescription = levelDescription ? levelDescription->GetSubLevelDescription(1) : nullptr;
    }
    return levelDescription;
}

GuildEventSubLevelDescription* GuildEventItem::SubLevelDescription() const {
    // Called for its side effect: without it, a null sub-level could also mean that the position
    // was never set up.
    LevelDescription();
    return subLevelDescription;
}

int GuildEventItem::Level() const {
    const GuildEventLevelDescription* level = LevelDescription();
    return level ? level->level : 1;
}

// Null when no uids are recorded, which differs from an empty list: that one means that the event
// has no items or that none were found. The pointer leads to the member itself, so it goes stale
// once the items are reset.
const std::vector<Ptr<Item::BaseItem>>* GuildEventItem::Items() {
    if (!itemUids) {
        return nullptr;
    }
    // An empty list is looked up again at each call, so items that the owner did not have at first
    // can still turn up. Uids without a match are skipped.
    if (!items || items->empty()) {
        items.emplace();
        if (LocalPlayer* owner = Owner()) {
            for (const int uid : *itemUids) {
                if (Item::BaseItem* item =
                        owner->FindItem([uid](Item::BaseItem& candidate) { return candidate.Uid() == uid; })) {
                    items->push_back(item);
                }
            }
        }
    }
    return &*items;
}

// Derived from the event's windows and the stored start time, so startTime must be set or loaded
// first. The four queries that follow all build on this result.
std::optional<DateTime> GuildEventItem::GetExpireTime() const {
    const GuildEventDescription* event = guildEventDescription();
    return EventRun::End(event ? event->times.Get() : nullptr, startTime);
}

std::optional<TimeSpan> GuildEventItem::GetExpireTimeSpanLeft(DateTime now) const {
    return EventRun::TimeLeft(GetExpireTime(), now);
}

std::optional<double> GuildEventItem::GetExpireTimeLeftInSeconds(DateTime now) const {
    return EventRun::SecondsLeft(GetExpireTime(), now);
}

std::optional<double> GuildEventItem::GetExpireTimeLeftInHours(DateTime now) const {
    return EventRun::HoursLeft(GetExpireTime(), now);
}

bool GuildEventItem::IsExpired(DateTime now) const {
    return EventRun::IsOver(GetExpireTime(), now);
}

bool GuildEventItem::IsMaxLevel() const {
    const GuildEventDescription* event = guildEventDescription();
    // Missing game data count as the maximum, which lets TryLevelUp dereference the description
    // once this has returned false.
    return !event || event->IsMaxLevel(Level());
}

bool GuildEventItem::CanClaimSubLevelReward() const {
    const GuildEventSubLevelDescription* subLevel = SubLevelDescription();
    return subLevel && points >= subLevel->points;
}

// A sub-level box that is ready has to be claimed first. With sub-levels at 10 and 20, a level at
// 30 and 35 points, this turns true only after two claims.
bool GuildEventItem::CanLevelUp() const {
    const GuildEventLevelDescription* level = LevelDescription();
    return level && !CanClaimSubLevelReward() && points >= level->points;
}

int GuildEventItem::GetNextMilestonePoints() const {
    if (const GuildEventSubLevelDescription* subLevel = SubLevelDescription()) {
        return subLevel->points;
    }
    const GuildEventLevelDescription* level = LevelDescription();
    return level ? level->points : 0;
}

// Start of the stretch that GetNextMilestonePoints ends. With sub-levels at 10 and 20 and a level
// at 30, it gives 0 while the first is open, 10 while the second is, and 20 once both are claimed.
// The first stretch starts at 0 because levelling up takes the level's cost off the points.
int GuildEventItem::GetPrevMilestonePoints() const {
    const GuildEventLevelDescription* level = LevelDescription();
    if (!level) {
        return 0;
    }
    if (const GuildEventSubLevelDescription* subLevel = SubLevelDescription()) {
        const GuildEventSubLevelDescription* previous =
            subLevel->id >= 2 ? level->GetSubLevelDescription(subLevel->id - 1) : nullptr;
        return previous ? previous->points : 0;
    }
    const GuildEventSubLevelDescription* last = level->GetLastSubLevelDescription();
    return last ? last->points : 0;
}

MysteryBoxItemDescription* GuildEventItem::GetNextMysteryBoxItemDescription() const {
    int boxId = 0;
    // Same order as the claims themselves: sub-level before level. Each check also guarantees that
    // the description dereferenced in its branch is not null; with nothing to claim the id stays 0
    // and no lookup is made.
    if (CanClaimSubLevelReward()) {
        boxId = SubLevelDescription()->mysteryBoxId;
    } else if (CanLevelUp()) {
        boxId = LevelDescription()->mysteryBoxId;
    }
    return boxId < 1 ? nullptr : DescriptionDatabase::FindDescription<MysteryBoxItemDescription>(boxId);
}

// Counts finished levels and claimed sub-levels, not the current ones. A fresh event gives M0-0;
// level 2 with its second sub-level open gives M1-1; level 3 with all four sub-levels claimed
// gives M2-4. This relies on sub-level ids running from 1 without gaps.
std::string GuildEventItem::GetCurrentMilestoneForAnalytics() const {
    const GuildEventLevelDescription* level = LevelDescription();
    const GuildEventSubLevelDescription* subLevel = SubLevelDescription();
    const int claimed = subLevel ? subLevel->id - 1 : (level ? static_cast<int>(level->subLevels.size()) : 0);
    return fmt::format("M{}-{}", Level() - 1, claimed);
}

// Goes negative past the threshold: 620 points against 500 give -120. Without game data the
// threshold is 0.
int GuildEventItem::GetGuildEligibleForLeaderboardPointsLeft(int guildPoints) const {
    const GuildEventDescription* event = guildEventDescription();
    return (event ? event->guildGroupEntryPointsThreshold : 0) - guildPoints;
}

bool GuildEventItem::IsGuildEligibleForLeaderboard(int guildPoints) const {
    // Below 1 means that reaching the threshold exactly is enough.
    return GetGuildEligibleForLeaderboardPointsLeft(guildPoints) < 1;
}

ThoughtSlotsItem* GuildEventItem::GetThoughtSlotsItem() {
    // Goes through Items() so that the slots are also found after loading, when only the uids are
    // known.
    const std::vector<Ptr<Item::BaseItem>>* own = Items();
    if (!own) {
        return nullptr;
    }
    for (Item::BaseItem* item : *own) {
        if (auto* slots = As<ThoughtSlotsItem>(item)) {
            return slots;
        }
    }
    return nullptr;
}

// The start of the active window counts, not the moment of the call: joining two days into a
// window still gives the window's beginning. Without an active window the start is `now`.
void GuildEventItem::SetStartTime(DateTime now) {
    const GuildEventDescription* event = guildEventDescription();
    startTime = event && event->times ? event->times->GetActiveStartDateTime(now).value_or(now) : now;
}

// Both lists are replaced up front, so an event without items ends up with empty lists and Items()
// returns an empty list instead of null. The two are filled side by side and must stay in step.
void GuildEventItem::CreateItems() {
    items.emplace();
    itemUids.emplace();
    const GuildEventDescription* event = guildEventDescription();
    if (!event || !event->items) {
        return;
    }
    for (const Ptr<Item::BaseItem>& item : event->items->CreateItems()) {
        if (item) {
            items->push_back(item);
            itemUids->push_back(item->Uid());
        }
    }
}

void GuildEventItem::RemoveItems() {
    if (LocalPlayer* owner = Owner(); owner && items) {
        for (Item::BaseItem* item : *items) {
            // An item may have left the player in the meantime, so ownership is checked before
            // each removal.
            if (owner->OwnsItem(item)) {
                owner->RemoveItem(item, 1);
            }
        }
    }
    // Cleared even without an owner; from here on Items() returns null until new uids are created
    // or loaded.
    itemUids.reset();
    items.reset();
}

// With `send` false the event comes back unsent, so that the caller can add the parameters of its
// rewards and send it afterwards. Club and group cache may be null; their parameters are then left
// out.
Ptr<ZarvoAnalyticsEvent> GuildEventItem::SendFunnelEvent(const std::string& step, Guild* playerGuild,
                                                         GuildEventLeaderboardGroupCache* leaderboardGroupCache,
                                                         bool send, bool alwaysHoursRemaining) {
    using Param = AnalyticsEventParameter;
    const auto event = Make<ZarvoAnalyticsEvent>(AnalyticsEventName::guildEventFunnel, Owner());
    const GuildEventDescription* eventDescription = guildEventDescription();
    event->AddParam(Param::guildEventName, eventDescription ? eventDescription->Name() : "");
    event->AddParam(Param::guildEventPtsBalance, points);
    if (playerGuild) {
        event->AddParam(Param::guildID, playerGuild->guildId);
        event->AddParam(Param::guildName, playerGuild->name);
        event->AddParam(Param::guildPlayStyle, EnumName(playerGuild->playstyle));
    }
    if (leaderboardGroupCache) {
        event->AddParam(Param::guildEventRank, leaderboardGroupCache->GetPlayerGuildRank());
    }
    const std::optional<double> hours = GetExpireTimeLeftInHours(NowUtc());
    // Without a known end the parameter is omitted, or written as 0 if the caller insists on it.
    if (hours || alwaysHoursRemaining) {
        event->AddParam(Param::hoursRemaining, hours.value_or(0));
    }
    event->AddParam(Param::guildEventFunnelStep, step);
    event->AddParam(Param::guildEventMilestoneReached, GetCurrentMilestoneForAnalytics());
    if (send) {
        event->Send();
    }
    return event;
}

// Cuts the start loot's stickers to the free space and swaps the surplus for their discard loot.
// With room for 3 and rewards of 2 and 4 stickers, the first fits and leaves 1; the second is cut
// to 1, and its discard loot is multiplied by the other 3. Despite being const, it may add the
// sticker storage to the player.
Ptr<Loots> GuildEventItem::CreateStartGuildEventLoots(LocalPlayer& player) const {
    auto* stickers = As<Item::IngredientStorage>(player.FindOrAddItem(ZarvoConstants::STICKER_STORAGE_ID));
    // Without a storage the capacity is 0, so all stickers count as surplus.
    int capacity = stickers ? stickers->GetCapacityLeft() : 0;
    const GuildEventDescription* event = guildEventDescription();
    Ptr<Loots> loots = event && event->startLoot ? event->startLoot->CreateLoots() : nullptr;
    if (!loots) {
        return Make<Loots>();
    }
    LootRewards result;
    LootRewards overflowRewards;
    for (const Ptr<LootReward>& reward : loots->rewards) {
        auto* itemReward = As<LootItemReward>(reward);
        const StickerDescription* sticker =
            itemReward && itemReward->itemDescription
                ? itemReward->itemDescription->GetItemComponentDescription<StickerDescription>()
                : nullptr;
        if (!sticker) {
            result.push_back(reward);
            continue;
        }
        // The space is counted down by hand, since nothing reaches the storage until the loot is
        // given to the player.
        if (itemReward->count <= capacity) {
            capacity -= itemReward->count;
            result.push_back(reward);
            continue;
        }
        const int overflow = itemReward->count - capacity;
        // `itemReward` and `reward` are the same object, so the entry pushed below carries the
        // reduced count. With no space left it would hold 0 stickers and is dropped.
        itemReward->count = capacity;
        if (capacity >= 1) {
            result.push_back(reward);
        }
        if (sticker->discardLoot) {
            if (const Ptr<Loots> discard = sticker->discardLoot->CreateLoots()) {
                discard->Multiply(overflow);
                overflowRewards.insert(overflowRewards.end(), discard->rewards.begin(), discard->rewards.end());
            }
        }
        capacity = 0;
    }
    // Merged only after the loop, so the discard loot itself is not measured against the sticker
    // capacity.
    for (LootReward* extra : overflowRewards) {
        extra->MergeToList(result);
    }
    loots->rewards = std::move(result);
    return loots;
}

void GuildEventItem::StartGuildEvent(LocalPlayer& player, DateTime /*now*/, Guild* playerGuild,
                                     GuildEventLeaderboardGroupCache* leaderboardGroupCache) {
    // The event joins the player before the funnel event is made, because that one is built from
    // Owner().
    player.AddItem(this);
    if (items) {
        for (Item::BaseItem* item : *items) {
            player.AddItem(item);
        }
    }
    // Kept unsent until the start loot has been given along with it.
    const Ptr<ZarvoAnalyticsEvent> funnel =
        SendFunnelEvent("Event Collect", playerGuild, playerGuild ? leaderboardGroupCache : nullptr, false);
    CreateStartGuildEventLoots(player)->AddToPlayer(player, funnel);
    funnel->Send();
    // Replaces data left from an earlier event, so the player's own score starts afresh under this
    // event's id.
    player.guildEventData = Make<GuildEventDataNode>();
    player.guildEventData->id = description->id;
    // The journal gets an empty list if no uids were ever created.
    Journal().StartGuildEvent(description->id, itemUids.value_or(std::vector<int>{}));
}

MysteryBoxItem* GuildEventItem::GetOrCreateMysteryBoxItem(int mysteryBoxId) {
    // The boxes are kept and saved with the event, so a later claim of the same id finds the same
    // box again, also after a restart.
    return KeptMysteryBoxes::FindOrCreate(mysteryBoxItems, mysteryBoxId);
}

// `lootId` is the id of the drawn bucket and stays 0 when there is no owner or nothing to draw;
// the callers journal it either way. The rewards are added as pending ones.
LootRewards GuildEventItem::ClaimNextMysteryBoxRewards(int mysteryBoxId, ZarvoAnalyticsEvent* analyticsEvent,
                                                       int& lootId) {
    lootId = 0;
    if (!Owner()) {
        return {};
    }
    BucketLootDescription* bucketLoot =
        KeptMysteryBoxes::DrawNextBucket(GetOrCreateMysteryBoxItem(mysteryBoxId), mysteryBoxId, "Club event");
    if (!bucketLoot) {
        return {};
    }
    lootId = bucketLoot->id;
    return bucketLoot->CreateLoots()->AddPendingRewardsToPlayer(*Owner(), analyticsEvent);
}

// `rewards` is emptied even when the level-up is refused. `current` is taken before anything
// moves, as the cost, the box and the next level number all come from the old level.
bool GuildEventItem::TryLevelUp(LootRewards& rewards, Guild* playerGuild,
                                GuildEventLeaderboardGroupCache* leaderboardGroupCache) {
    rewards.clear();
    if (!CanLevelUp()) {
        return false;
    }
    const GuildEventLevelDescription* current = LevelDescription();
    // Only the cost is taken off and the surplus carries over: 35 points at a cost of 30 leave 5.
    // Listeners of this event still see the old level.
    points -= current->points;
    PointsUpdatedEvent.Fire();
    const auto funnel = Make<ZarvoAnalyticsEvent>(AnalyticsEventName::guildEventFunnel, Owner());
    int lootId = 0;
    rewards = ClaimNextMysteryBoxRewards(current->mysteryBoxId, funnel, lootId);
    Journal().LevelUpGuildEvent(description->id, current->mysteryBoxId, lootId);
    // At the last level, or when the next number is missing, the level stays and can be earned
    // again at the same cost.
    if (!IsMaxLevel()) {
        if (GuildEventLevelDescription* next = guildEventDescription()->GetLevelDescription(current->level + 1)) {
            levelDescription = next;
        }
    }
    // Runs for a repeated level too, so its sub-levels open again. Null when the level has none,
    // which makes the level itself the next milestone.
    subLevelDescription = levelDescription->GetSubLevelDescription(1);
    // Sent after the position has moved, so the milestone name includes the one just reached:
    // finishing level 1 reports M1-0.
    SendMilestoneFunnelEvent(rewards, playerGuild, leaderboardGroupCache);
    LevelUpEvent.Fire();
    return true;
}

void GuildEventItem::SendMilestoneFunnelEvent(const LootRewards& rewards, Guild* playerGuild,
                                              GuildEventLeaderboardGroupCache* leaderboardGroupCache) {
    const Ptr<ZarvoAnalyticsEvent> event =
        SendFunnelEvent(GetCurrentMilestoneForAnalytics(), playerGuild, leaderboardGroupCache, false, false);
    for (const LootReward* reward : rewards) {
        reward->SetEarnEventParameters(event);
    }
    event->Send();
}

// Unlike a level-up this costs no points, since sub-level thresholds are measured against the
// running total within the level.
bool GuildEventItem::TryClaimSubLevelReward(LootRewards& rewards, Guild* playerGuild,
                                            GuildEventLeaderboardGroupCache* leaderboardGroupCache) {
    rewards.clear();
    if (!CanClaimSubLevelReward()) {
        return false;
    }
    const GuildEventSubLevelDescription* current = SubLevelDescription();
    const auto funnel = Make<ZarvoAnalyticsEvent>(AnalyticsEventName::guildEventFunnel, Owner());
    int lootId = 0;
    rewards = ClaimNextMysteryBoxRewards(current->mysteryBoxId, funnel, lootId);
    Journal().ClaimGuildEventSubLevelReward(description->id, current->mysteryBoxId, lootId);
    // Past the last id this gives null, and the level's own cost becomes the next milestone. After
    // claiming 3 of 3, id 4 is not found. A gap in the ids would end the sub-levels early.
    subLevelDescription = LevelDescription()->GetSubLevelDescription(current->id + 1);
    SendMilestoneFunnelEvent(rewards, playerGuild, leaderboardGroupCache);
    SubLevelRewardClaimedEvent.Fire();
    return true;
}

// Copies the event's id and start time into the prize, as this item itself goes away. Without the
// prize in the game data the failure is logged and the event still ends.
void GuildEventItem::CreatePendingPrizeItem(LocalPlayer& player) {
    auto* prizeDescription = DescriptionDatabase::FindDescription<GuildEventPendingPrizeItemDescription>(
        ZarvoConstants::GUILD_EVENT_PENDING_PRIZE_ID);
    if (!prizeDescription) {
        Log::Failure("The game data have no club event prize {}", ZarvoConstants::GUILD_EVENT_PENDING_PRIZE_ID);
        return;
    }
    const Ptr<GuildEventPendingPrizeItem> prize = prizeDescription->CreateGuildEventPrizeItem();
    prize->guildEventId = description->id;
    prize->startTime = startTime;
    player.AddItem(prize);
}

void GuildEventItem::StopGuildEvent(DateTime now, Guild* playerGuild) {
    LocalPlayer* owner = Owner();
    if (!owner) {
        return;
    }
    LocalPlayer& player = *owner;
    using Param = AnalyticsEventParameter;
    // Filled with the points and milestone up front, then handed to the end loot and sent last.
    ZarvoAnalyticsEvent ended(AnalyticsEventName::guildEventEnd, &player);
    const GuildEventDescription* event = guildEventDescription();
    ended.AddParam(Param::guildEventName, event ? event->Name() : "");
    ended.AddParam(Param::guildEventPtsBalance, points);
    ended.AddParam(Param::guildEventMilestoneReached, GetCurrentMilestoneForAnalytics());
    if (playerGuild) {
        ended.AddParam(Param::guildEventGuildPtsBalance, playerGuild->points);
    }
    Item::IngredientStorage* eventStorage =
        Item::IngredientStorage::FindStorage(player, ZarvoConstants::EVENT_STORAGE_ID);
    // Without an event storage only the event's orders are removed.
    player.RemoveItems([&](Item::BaseItem& item) {
        return (eventStorage && eventStorage->MatchItem(item)) || As<GuildEventOrderItem>(&item);
    });
    for (ProductItem* product : player.GetProductItems()) {
        const auto* productDescription = As<ProductItemDescription>(product->description);
        // Event products are also held outside the storage, in product items and kitchens, so each
        // place is cleared separately.
        if (productDescription && productDescription->IsEventProduct()) {
            product->Reset();
        }
    }
    for (Item::FoodBuildingComponent* kitchen : player.FindItemComponents<Item::FoodBuildingComponent>()) {
        kitchen->RemoveEventProducts(now);
    }
    // Given after the clean-up, which would otherwise sweep away any event goods among the end
    // loot.
    if (event && event->endLoot) {
        if (const Ptr<Loots> loots = event->endLoot->CreateLoots()) {
            loots->AddToPlayer(player, &ended);
        }
    }
    CreatePendingPrizeItem(player);
    // Keeps the object alive: the player may hold the last reference, and `description` is still
    // read after the removal.
    const Ptr<GuildEventItem> self = this;
    player.RemoveItem(this, 1);
    ended.Send();
    Journal().EndGuildEvent(description->id);
}

Ptr<ItemNode> GuildEventItem::WriteSaveDataImpl() {
    const auto node = Make<GuildEventItemNode>();
    // Uids that were never created stay null in the record, so that loading can tell them from an
    // empty list.
    if (itemUids) {
        node->itemUids = *itemUids;
    }
    node->points = points;
    node->level = Level();
    const GuildEventSubLevelDescription* subLevel = SubLevelDescription();
    // Ids start at 1, which leaves 0 free to mean that no sub-level is open.
    node->subLevelId = subLevel ? subLevel->id : 0;
    node->mysteryBoxItems = KeptMysteryBoxes::Write(mysteryBoxItems);
    node->startTime = Utils::JsonSaveUtils::WriteDateTime(startTime);
    return node;
}

void GuildEventItem::ReadSaveDataImpl(const ItemNode& record) {
    const auto& node = RecordAs<GuildEventItemNode>(record);
    // The items are not resolved here; Items() looks them up from the owner when first asked.
    itemUids.reset();
    items.reset();
    if (!node.itemUids.IsNull()) {
        itemUids.emplace(node.itemUids.begin(), node.itemUids.end());
    }
    SetPoints(node.points);
    const GuildEventDescription* event = guildEventDescription();
    levelDescription = event ? event->GetLevelDescription(node.level) : nullptr;
    // LevelDescription() leaves the sub-level alone when the level is known, so an old one has to
    // be cleared here.
    subLevelDescription = nullptr;
    // For a level that the game data no longer have, LevelDescription() falls back to level 1, and
    // the saved sub-level id is then looked up in that level.
    if (GuildEventLevelDescription* level = LevelDescription(); level && node.subLevelId > 0) {
        subLevelDescription = level->GetSubLevelDescription(node.subLevelId);
    } else if (node.subLevelId <= 0) {
        // Needed after that fallback, which also opens sub-level 1 although the record says that
        // none is open.
        subLevelDescription = nullptr;
    }
    mysteryBoxItems = KeptMysteryBoxes::Read(node.mysteryBoxItems, fmt::format("Club event {}", description->id));
    startTime = Utils::JsonSaveUtils::ReadDateTime(node.startTime);
}
