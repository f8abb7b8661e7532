/*
 * Carries bingo points from a reward to the bingo event item that they belong to. The points go to
 * that item and not to the player, so each copy or piece made here must hand the item on. The
 * subclasses change the name text and the copied type, and the boost reward also its rewardlet
 * icon.
 */
#include "game/events/bingo/LootBingoPointsReward.h"

#include <algorithm>

#include "game/events/bingo/BingoEventDescriptions.h"
#include "game/events/bingo/BingoEventItem.h"
#include "game/foundation/time/DateTimeManager.h"

LootBingoPointsReward::LootBingoPointsReward(BingoEventItem* bingoEventItem, int amount)
    : LootValueReward(amount, POINTS_PER_REWARDLET), bingoEventItem(bingoEventItem) {}

bool LootBingoPointsReward::IsValid(LocalPlayer& /*player*/) const {
    return bingoEventItem && !bingoEventItem->IsExpired(NowUtc());
}

// Does not check for expiry itself; that is the task of IsValid. Without an item the points are
// lost without an error.
void LootBingoPointsReward::AddToPlayer(LocalPlayer& /*player*/) {
    if (bingoEventItem) {
        bingoEventItem->SetPoints(bingoEventItem->Points() + amount);
    }
}

OptionalText LootBingoPointsReward::GetName() const {
    return TextWithAmount(NameText());
}

OptionalText LootBingoPointsReward::GetNameWithoutCount() const {
    return TextWithoutAmount("BingoPoints");
}

SceneObject* LootBingoPointsReward::CreateIcon(SceneObject* container) {
    return bingoEventItem ? bingoEventItem->CreateIcon(container) : nullptr;
}

// Splits the amount into pieces of at most 10 points whose sum is the whole amount: 25 gives 10,
// 10 and 5. An amount of 0 or less gives no pieces.
LootRewards LootBingoPointsReward::CreateRewardletLootRewards() {
    LootRewards pieces;
    for (int left = amount; left > 0; left -= POINTS_PER_REWARDLET) {
        pieces.push_back(Make<LootBingoPointsReward>(bingoEventItem.Get(), std::min(left, POINTS_PER_REWARDLET)));
    }
    return pieces;
}

// Each subclass overrides this to keep its own type. Otherwise a copy with a new amount would turn
// into plain points and lose its name text.
Ptr<LootReward> LootBingoPointsReward::CreateLootReward(int newAmount) const {
    return Make<LootBingoPointsReward>(bingoEventItem.Get(), newAmount);
}

SceneObject* LootBingoBoostPointsReward::CreateRewardletIcon(SceneObject* container) {
    // Shows the boost's own icon, or the event's icon when the reward has no boost description.
    return description ? description->CreateIcon(container) : CreateIcon(container);
}

Ptr<LootReward> LootBingoBoostPointsReward::CreateLootReward(int newAmount) const {
    return Make<LootBingoBoostPointsReward>(description.Get(), bingoEventItem.Get(), newAmount);
}

Ptr<LootReward> LootBingoSpeedyPointsReward::CreateLootReward(int newAmount) const {
    return Make<LootBingoSpeedyPointsReward>(bingoEventItem.Get(), newAmount);
}
