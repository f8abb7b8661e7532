/*
 * Keeps the state of one player's bingo event and runs its life from start to stop. StartEvent
 * adds the item to the player and builds the first board; TryUseBoost and TryLevelUp then change
 * the state as play goes on, and StopEvent clears what the event left behind and hands over a
 * pending prize. Points count only within the current level, so the total is rebuilt from the
 * levels below. Loot goes to the player as pending rewards, and actions are reported to the
 * journal after the state has changed. Saving and loading cover the same state, except for the
 * mystery boxes, which are forgotten on load.
 */
#include "game/events/bingo/BingoEventItem.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "game/analytics/AnalyticsEventUtils.h"
#include "game/analytics/GemSpendAnalyticsEvent.h"
#include "game/analytics/ZarvoAnalyticsEvent.h"
#include "game/events/EventRun.h"
#include "game/events/bingo/BingoEventDescriptions.h"
#include "game/events/bingo/BingoEventLeaderboardCache.h"
#include "game/events/bingo/BingoEventOrderIngredient.h"
#include "game/events/bingo/BingoEventPendingPrize.h"
#include "game/foundation/shell/ZarvoConstants.h"
#include "game/gamedata/descriptions/DescriptionDatabase.h"
#include "game/items/LocalPlayer.h"
#include "game/items/costs/CostGroupDescription.h"
#include "game/items/drops/KeptMysteryBoxes.h"
#include "game/items/drops/MysteryBox.h"
#include "game/items/loot/BucketLootDescription.h"
#include "game/items/loot/Lootable.h"
#include "game/items/rewards/LootCoinReward.h"
#include "game/items/rewards/LootItemReward.h"
#include "game/items/rewards/Loots.h"
#include "game/items/storage/IngredientStorage.h"
#include "game/production/foodbuildings/FoodBuildingComponent.h"
#include "game/quests/model/QuestTaskAction.h"
#include "game/server/journal/ValidationManager.h"
#include "game/server/records/JsonSaveUtils.h"
#include "game/server/records/LootNodes.h"
#include "game/server/records/TimedEventNodes.h"
#include "game/world/buildings/BuildingItem.h"
#include "game/world/buildings/buildable/BuildableBuildingComponent.h"

namespace {

ValidationManager& Journal() {
    return *ValidationManager::Instance();
}

}  // namespace

// The appointment exists from construction on and is only reset or reread, never replaced, so the
// time queries need no null check. Until a boost starts, HasStarted is what tells them that
// nothing runs.
BingoEventItem::BingoEventItem(ItemDescription* description)
    : BaseItem(description), boostAppointment(Make<Item::Appointment>()) {}

// The queries in this class accept a null result and fall back to harmless defaults. StartEvent
// and StopEvent use it directly, so they need an item that was built on a bingo event description.
BingoEventItemDescription* BingoEventItem::bingoEventItemDescription() const {
    return As<BingoEventItemDescription>(description);
}

int BingoEventItem::EventId() const {
    return description->id;
}

// Dereferences the owner unchecked: call it only while a player holds the item. Code that may run
// without an owner tests Owner() instead.
LocalPlayer& BingoEventItem::Player() const {
    return *Owner();
}

// Sets the points within the current level, not the total. Setting the value already held raises
// nothing.
void BingoEventItem::SetPoints(int value) {
    if (value == points) {
        return;
    }
    const int cumulativeBefore = GetCumulativePoints();
    points = value;
    PointsUpdatedEvent.Fire();
    const BingoEventItemDescription* event = bingoEventItemDescription();
    const int threshold = event ? event->leaderboardPointsThreshold : 0;
    // Only the step across the threshold qualifies, not every change above it. With a threshold of
    // 500, going from a total of 480 to 510 fires the event, while 510 to 530 does not. A total
    // that falls below and climbs back fires again.
    if (cumulativeBefore < threshold && GetCumulativePoints() >= threshold) {
        LeaderboardQualifiedEvent.Fire();
    }
}

// Filled on first use, which is why the field is mutable. An item that has no level yet counts as
// being at level 1, and so does one whose saved level gave no description.
BingoEventLevelDescription* BingoEventItem::LevelDescription() const {
    if (!levelDescription) {
        const BingoEventItemDescription* event = bingoEventItemDescription();
        levelDescription = event ? event->GetLevelDescription(1) : nullptr;
    }
    return levelDescription;
}

int BingoEventItem::Level() const {
    const BingoEventLevelDescription* level = LevelDescription();
    return level ? level->level : 1;
}

// Adds the points of the levels already passed to those of the current one. At level 3 with 20
// points, where levels 1 and 2 took 100 and 150, the total is 270. A level without a description
// adds nothing.
int BingoEventItem::GetCumulativePoints() const {
    int cumulative = points;
    const BingoEventItemDescription* event = bingoEventItemDescription();
    for (int level = 1; event && level < Level(); ++level) {
        if (const BingoEventLevelDescription* lower = event->GetLevelDescription(level)) {
            cumulative += lower->points;
        }
    }
    return cumulative;
}

bool BingoEventItem::IsEligibleForLeaderboard() const {
    const BingoEventItemDescription* event = bingoEventItemDescription();
    return event && GetCumulativePoints() >= event->leaderboardPointsThreshold;
}

// Without an event description the level counts as the last one, so CanLevelUp refuses.
bool BingoEventItem::IsMaxLevel() const {
    const BingoEventItemDescription* event = bingoEventItemDescription();
    return !event || event->IsMaxLevel(Level());
}

bool BingoEventItem::CanLevelUp() const {
    const BingoEventLevelDescription* level = LevelDescription();
    return level && !IsMaxLevel() && points >= level->points;
}

// The end is derived from the event's times and the saved start on each call, not stored. It can
// be empty, and the three queries below pass that on to EventRun.
std::optional<DateTime> BingoEventItem::GetExpireTime() const {
    const BingoEventItemDescription* event = bingoEventItemDescription();
    return EventRun::End(event ? event->times.Get() : nullptr, startTime);
}

bool BingoEventItem::IsExpired(DateTime now) const {
    return EventRun::IsOver(GetExpireTime(), now);
}

std::optional<double> BingoEventItem::GetExpireTimeLeftInSeconds(DateTime now) const {
    return EventRun::SecondsLeft(GetExpireTime(), now);
}

std::optional<double> BingoEventItem::GetExpireTimeLeftInHours(DateTime now) const {
    return EventRun::HoursLeft(GetExpireTime(), now);
}

// Both parts are needed: the appointment can still be running after a load that found no
// description for the saved boost, and then no boost counts.
bool BingoEventItem::IsBoostActive(DateTime now) const {
    return boostItemDescription && boostAppointment->HasStarted() && !boostAppointment->IsCompleted(now);
}

float BingoEventItem::GetBoostTimeLeft(DateTime now) const {
    return boostAppointment->HasStarted() ? boostAppointment->GetTimeLeft(now) : 0;
}

void BingoEventItem::Credit(const LootRewards& rewards) {
    Player().AddPendingLootRewards(rewards);
}

// Call once for an item that the player doesn't hold yet.
void BingoEventItem::StartEvent(LocalPlayer& player, DateTime now) {
    const BingoEventItemDescription* event = bingoEventItemDescription();
    // The start is that of the active period, not the moment the player joined, so a late joiner
    // doesn't get a longer event. The current time serves only when no period is active.
    startTime = event->times->GetActiveStartDateTime(now).value_or(now);
    // The item must have its owner before the board is built: a predefined board gives its start
    // loot only if there is an owner, and IsValidIngredient rejects everything without one.
    player.AddItem(this);
    BingoLine speedyBingoIndices;
    board = CreateBingoOrderBoard(now, speedyBingoIndices);
    if (event->startLoot) {
        if (const Ptr<Loots> loots = event->startLoot->CreateLoots()) {
            loots->AddToPlayer(player, nullptr);
        }
    }
    // A generated board is random, so the journal needs its full contents, its speedy bingo
    // duration and its speedy cells. For a predefined board, with an id of 1 or more, the id is
    // enough.
    if (board->predefinedBoardId < 1) {
        Journal().StartBingoEvent(EventId(), 0, board->WriteSaveData(), board->speedyBingo->GetDuration(now),
                                  speedyBingoIndices);
    } else {
        Journal().StartBingoEvent(EventId(), board->predefinedBoardId, nullptr, 0, {});
    }
}

// Uses up a boost the player holds, or buys one if there is none. The running boost is changed
// only after that step, so a refused payment leaves it as it was.
bool BingoEventItem::TryUseBoost(BingoEventBoostItemDescription* boost, DateTime now) {
    GemSpendAnalyticsEvent spendEvent(&Player(), GemSpendGameAction::BingoBoostPurchase, GemSpendType::BingoBoost,
                                      GemSpendGameFeature::BingoEvent);
    if (auto* owned = As<BingoEventBoostItem>(Player().FindItem(boost)); owned && owned->Count() > 0) {
        owned->Use();
        Journal().UseBingoEventBoost(EventId(), boost->id);
    } else {
        CostGroupDescription* cost = boost->Cost();
        if (!cost || !cost->TryDeductFromPlayer(Player(), &spendEvent)) {
            return false;
        }
        // Sent for a purchase only; using a held boost spends nothing, and the event is dropped
        // unsent.
        spendEvent.Send();
        Journal().BuyAndUseBingoEventBoost(EventId(), boost->id);
    }
    boostItemDescription = boost;
    // A new boost replaces the running one, and its time starts afresh: with 10 minutes left, a
    // boost of 60 minutes runs for 60, not 70.
    boostAppointment->Reset();
    boostAppointment->Start(now, static_cast<float>(boost->duration));
    if (board && board->templateDescription) {
        ZarvoAnalyticsEvent started(AnalyticsEventName::bingoBoostStarted, &Player());
        AddAnalyticsCommonParameters(started);
        AddBoostType(started, now);
        started.Send();
    }
    return true;
}

MysteryBoxItem* BingoEventItem::FindOrCreateMysteryBox(int mysteryBoxId) {
    return KeptMysteryBoxes::FindOrCreate(mysteryBoxItems, mysteryBoxId);
}

// Draws the next bucket of the level's mystery box and adds its loot as pending rewards.
// `bucketLootId` tells the caller which bucket it was, for the journal; it is 0, with no rewards,
// when there was nothing to draw.
LootRewards BingoEventItem::ClaimNextMysteryBoxRewards(int mysteryBoxId, AnalyticsEvent* analyticsEvent,
                                                       int& bucketLootId) {
    bucketLootId = 0;
    BucketLootDescription* bucketLoot =
        KeptMysteryBoxes::DrawNextBucket(FindOrCreateMysteryBox(mysteryBoxId), mysteryBoxId, "Bingo");
    if (!bucketLoot) {
        return {};
    }
    bucketLootId = bucketLoot->id;
    const Ptr<Loots> loots = bucketLoot->CreateLoots();
    // Must come before the rewards are added, so that the player and the returned list both get
    // the coins instead of the surplus boosts.
    ConvertExceedingBoostRewardsIntoCoins(loots->rewards, Player());
    return loots->AddPendingRewardsToPlayer(Player(), analyticsEvent);
}

// Goes up one level per call. Points beyond the level's need are kept, so the caller may find
// CanLevelUp true again straight away.
bool BingoEventItem::TryLevelUp(DateTime /*now*/, LootRewards& lootRewards) {
    lootRewards.clear();
    if (!CanLevelUp()) {
        return false;
    }
    ZarvoAnalyticsEvent milestone(AnalyticsEventName::bingoMilestoneReached, &Player());
    const BingoEventLevelDescription* current = LevelDescription();
    int bucketLootId = 0;
    lootRewards = ClaimNextMysteryBoxRewards(current->mysteryBoxId, &milestone, bucketLootId);
    // Taking off the level's points and moving up belong together, as they leave the total
    // unchanged: 130 points at level 1, which needs 100, become 30 points at level 2, and the
    // total is still 130. Going through SetPoints here would compare totals halfway through the
    // change.
    points -= current->points;
    levelDescription = bingoEventItemDescription()->GetLevelDescription(current->level + 1);
    if (board && board->templateDescription) {
        AddAnalyticsCommonParameters(milestone);
        milestone.Send();
    }
    // Reported after the level has changed, so the quests and the milestone event see the level
    // just reached.
    const LootRewards questRewards = ReportTaskAction(Player(), QuestTaskAction::BingoMilestone, {Level()});
    Journal().LevelUpBingoEvent(EventId(), bucketLootId, Loots::WriteLootsNode(questRewards));
    LevelUpEvent.Fire();
    return true;
}

void BingoEventItem::ConvertExceedingBoostRewardsIntoCoins(LootRewards& rewards, LocalPlayer& player) {
    // Runs from the back because entries are erased and coins appended on the way: neither moves
    // the entries still to be visited, and the new coin rewards are not visited themselves.
    for (int i = static_cast<int>(rewards.size()) - 1; i >= 0; --i) {
        auto* itemReward = As<LootItemReward>(rewards[i]);
        const auto* boost = itemReward ? As<BingoEventBoostItemDescription>(itemReward->itemDescription) : nullptr;
        if (!boost || !boost->HasMaxCount(player)) {
            continue;
        }
        // Whoever holds more than the bound already is paid the whole reward in coins, never a negative count.
        const int held = player.GetItemCount(boost->id);
        // With a bound of 5, a holder of 4 who gets 3 has an excess of 2: one boost stays and two
        // are paid in coins. A holder of 7 has min(5, 3) = 3, so the whole reward goes.
        const int excess = std::min(held + itemReward->count - boost->MaxCount(), itemReward->count);
        itemReward->count -= excess;
        if (itemReward->count <= 0) {
            rewards.erase(rewards.begin() + i);
        }
        rewards.push_back(Make<LootCoinReward>(excess * boost->conversionCoins));
    }
}

// Ends the event for good. The order matters: leftovers go first, then the end loot and the prize
// are given, and the item itself leaves last.
void BingoEventItem::StopEvent(DateTime now) {
    LocalPlayer& player = Player();
    Item::IngredientStorage* eventStorage =
        Item::IngredientStorage::FindStorage(player, ZarvoConstants::EVENT_STORAGE_ID);
    // Clearing before the end loot is given keeps this sweep from taking items that the end loot
    // adds. Boosts go too, whichever storage they are in.
    player.RemoveItems([&](Item::BaseItem& item) {
        return (eventStorage && eventStorage->MatchItem(item)) || As<BingoEventBoostItem>(&item);
    });
    for (Item::FoodBuildingComponent* kitchen : player.FindItemComponents<Item::FoodBuildingComponent>()) {
        kitchen->RemoveEventProducts(now);
    }
    ZarvoAnalyticsEvent received(AnalyticsEventName::bingoRewardReceived, &player);
    const BingoEventItemDescription* event = bingoEventItemDescription();
    if (event->endLoot) {
        if (const Ptr<Loots> loots = event->endLoot->CreateLoots()) {
            loots->AddToPlayer(player, &received);
        }
    }
    if (board && board->templateDescription) {
        AddAnalyticsCommonParameters(received);
        received.Send();
    }
    // The prize outlives this item, so it carries the event id and start time it needs to refer
    // back to this run. If the game data lack it, the event still ends, without a prize.
    if (auto* prizeDescription = DescriptionDatabase::FindDescription<BingoEventPendingPrizeItemDescription>(
            ZarvoConstants::BINGO_EVENT_PENDING_PRIZE_ID)) {
        const Ptr<BingoEventPendingPrizeItem> prize = prizeDescription->CreateBingoEventPrizeItem();
        prize->bingoEventId = EventId();
        prize->startTime = startTime;
        player.AddItem(prize);
    } else {
        Log::Failure("The game data have no bingo pending prize {}", ZarvoConstants::BINGO_EVENT_PENDING_PRIZE_ID);
    }
    // Removing the item may drop the last reference to it. This one keeps the object alive for the
    // journal call and for StoppedEvent.
    const Ptr<BingoEventItem> self = this;
    player.RemoveItem(this, 1);
    Journal().EndBingoEvent(EventId());
    StoppedEvent.Fire();
}

void BingoEventItem::AddAnalyticsCommonParameters(AnalyticsEvent& analyticsEvent) const {
    analyticsEvent.AddParam(AnalyticsEventParameter::bingoEventRank,
                            AnalyticsEventUtils::GetCachedBingoLeaderboardRank(Owner()));
    analyticsEvent.AddParam(AnalyticsEventParameter::bingoEventScore, GetCumulativePoints());
    analyticsEvent.AddParam(AnalyticsEventParameter::bingoCardsCompleted, boardsCompleted);
    // Levels start at 1, so a player at level 3 has reached 2 milestones.
    analyticsEvent.AddParam(AnalyticsEventParameter::bingoMilestonesReached, Level() - 1);
}

bool BingoEventItem::IsTemporaryBingoEventIngredient(const IngredientItemDescription& ingredient) {
    return ingredient.storageId == ZarvoConstants::EVENT_STORAGE_ID;
}

namespace {

bool HasEntryFor(const IngredientItemDescription& ingredient, int eventId) {
    return ingredient.ingredientBingoEventDescription &&
           ingredient.ingredientBingoEventDescription->FindEventEntry(eventId);
}

}  // namespace

// An ingredient that suits the player's level but can't be made yet, because its producer is
// missing or still packed. Without an owner the level is taken as 1 and nothing is valid, so any
// ingredient with an entry that level 1 allows is a fallback.
bool BingoEventItem::IsFallbackIngredient(const IngredientItemDescription& ingredient) const {
    return HasEntryFor(ingredient, EventId()) &&
           ingredient.IsPlayerLevelRequirementSatisfied(Owner() ? Owner()->LevelNumber() : 1) &&
           !IsValidIngredient(ingredient);
}

bool BingoEventItem::IsValidIngredient(const IngredientItemDescription& ingredient) const {
    if (!HasEntryFor(ingredient, EventId()) || !Owner()) {
        return false;
    }
    if (ingredient.IsProduct()) {
        const auto* producer = As<Item::BuildingItem>(Owner()->FindItem(ingredient.producerId));
        // A producer without this component needs no unpacking and counts as ready as soon as the
        // player owns it.
        const auto* construction = producer ? producer->FindComponent<Item::BuildableBuildingComponent>() : nullptr;
        if (!producer || (construction && !construction->IsBuildingUnpacked())) {
            return false;
        }
    }
    return ingredient.IsPlayerLevelRequirementSatisfied(Owner()->LevelNumber());
}

// Leaves out one ingredient, matched by object or by id; null leaves out none.
bool BingoEventItem::IsValidIngredient(const IngredientItemDescription& ingredient,
                                       const IngredientItemDescription* invalid) const {
    return &ingredient != invalid && (!invalid || ingredient.id != invalid->id) && IsValidIngredient(ingredient);
}

std::vector<IngredientItemDescription*> BingoEventItem::GetValidIngredients(
    const IngredientItemDescription* invalid) const {
    std::vector<IngredientItemDescription*> valid;
    for (IngredientItemDescription* ingredient : IngredientDatabase::Instance().ingredientItemDescriptions) {
        if (IsValidIngredient(*ingredient, invalid)) {
            valid.push_back(ingredient);
        }
    }
    return valid;
}

// Together with GetValidClassicIngredients this splits GetValidIngredients by storage: an
// ingredient is in exactly one of the two lists.
std::vector<IngredientItemDescription*> BingoEventItem::GetValidEventIngredients(
    const IngredientItemDescription* invalid) const {
    std::vector<IngredientItemDescription*> valid = GetValidIngredients(invalid);
    std::erase_if(valid, [](const IngredientItemDescription* ingredient) {
        return !IsTemporaryBingoEventIngredient(*ingredient);
    });
    return valid;
}

std::vector<IngredientItemDescription*> BingoEventItem::GetValidClassicIngredients(
    const IngredientItemDescription* invalid) const {
    std::vector<IngredientItemDescription*> valid = GetValidIngredients(invalid);
    std::erase_if(valid, [](const IngredientItemDescription* ingredient) {
        return IsTemporaryBingoEventIngredient(*ingredient);
    });
    return valid;
}

std::vector<IngredientItemDescription*> BingoEventItem::GetFallbackIngredients() const {
    std::vector<IngredientItemDescription*> fallback;
    for (IngredientItemDescription* ingredient : IngredientDatabase::Instance().ingredientItemDescriptions) {
        if (IsFallbackIngredient(*ingredient)) {
            fallback.push_back(ingredient);
        }
    }
    return fallback;
}

// Boost and level are saved as ids and looked up again on load. The points are those within the
// level, so they mean nothing without it.
Ptr<ItemNode> BingoEventItem::WriteSaveDataImpl() {
    const auto node = Make<BingoEventItemNode>();
    node->points = points;
    node->level = Level();
    node->startTime = Utils::JsonSaveUtils::WriteDateTime(startTime);
    node->board = board ? board->WriteSaveData() : nullptr;
    node->usedPredefinedBoardIds = std::vector<int>(usedPredefinedBoardIds);
    node->boardsCompleted = boardsCompleted;
    node->boostId = boostItemDescription ? boostItemDescription->id : 0;
    node->boostAppointment = boostAppointment->WriteNode();
    return node;
}

void BingoEventItem::ReadSaveDataImpl(const ItemNode& record) {
    const auto& node = RecordAs<BingoEventItemNode>(record);
    SetPoints(node.points);
    const BingoEventItemDescription* event = bingoEventItemDescription();
    levelDescription = event ? event->GetLevelDescription(node.level) : nullptr;
    board = nullptr;
    if (node.board) {
        board = Make<BingoEventBoard>(this);
        board->ReadSaveData(*node.board);
        // Needs the board's contents, so it has to follow ReadSaveData.
        RepairBoard();
    }
    usedPredefinedBoardIds.assign(node.usedPredefinedBoardIds.begin(), node.usedPredefinedBoardIds.end());
    startTime = Utils::JsonSaveUtils::ReadDateTime(node.startTime);
    boostItemDescription = nullptr;
    if (node.boostId > 0) {
        // An id that no longer names a boost leaves the description null, and IsBoostActive then
        // reports none, even if the saved appointment is still running.
        boostItemDescription = DescriptionDatabase::FindDescription<BingoEventBoostItemDescription>(node.boostId);
        if (!boostItemDescription) {
            Log::Warning("A saved bingo boost {} is no boost: none runs", node.boostId);
        }
    }
    if (node.boostAppointment) {
        boostAppointment->ReadNode(node.boostAppointment);
    }
    boardsCompleted = node.boardsCompleted;
    // The boxes are not saved. Dropping them makes the next claim find or create them again rather
    // than go on with boxes from before the load.
    mysteryBoxItems.clear();
}

void BingoEventItem::RepairBoard() {
    const int cells = board->CellCount();
    if (static_cast<int>(board->orders.size()) == cells) {
        return;
    }
    Log::Warning("A saved bingo board of event {} has {} cells instead of {}: the missing ones can be discarded",
                 EventId(), board->orders.size(), cells);
    // Only ever shrinks; the loop below does the growing. For a board of 16 cells, 20 saved orders
    // lose the last 4, and 9 saved ones keep their places and get 7 blanks after them.
    board->orders.resize(std::min(static_cast<int>(board->orders.size()), cells));
    while (static_cast<int>(board->orders.size()) < cells) {
        board->orders.push_back(Make<BingoEventOrderIngredient>(nullptr, this, 0, BingoEventOrderDifficulty::Easy));
    }
}

BingoEventBoostItemDescription* BingoEventBoostItem::BoostDescription() const {
    return As<BingoEventBoostItemDescription>(description);
}

// An item without an owner is left alone.
void BingoEventBoostItem::Use() {
    if (LocalPlayer* owner = Owner()) {
        owner->RemoveItem(this, 1);
    }
}
