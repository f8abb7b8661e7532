#pragma once

#include <optional>
#include <vector>

#include "engine/base/DateTime.h"
#include "engine/base/Event.h"
#include "game/events/bingo/BingoEventBoard.h"
#include "game/items/BaseItem.h"

class AnalyticsEvent;
class BingoEventBoostItemDescription;
class BingoEventItemDescription;
class BingoEventLevelDescription;
class BingoEventOrderIngredient;
class IngredientItemDescription;
class LootReward;
class MysteryBoxItem;

using LootRewards = std::vector<Ptr<LootReward>>;

/// The player's state in one running bingo event: the board, the points towards the next level, the level, the boards
/// played and the boost that runs. Each action changes the state at once, credits its rewards as pending, raises its
/// event and journals one command.
///  - A payment that fails changes nothing, journals nothing and raises nothing.
///  - At the last level no level-up is offered, whatever the points.
///  - An expired item still takes actions, but its points rewards are no longer valid.
class BingoEventItem : public Item::BaseItem {
public:
    static constexpr int MAXIMUM_SCORE_MULTIPLIER = 3;

    explicit BingoEventItem(ItemDescription* description);

    // State.

    BingoEventItemDescription* bingoEventItemDescription() const;
    int EventId() const;
    int Points() const { return points; }
    void SetPoints(int value);
    BingoEventLevelDescription* LevelDescription() const;
    int Level() const;
    BingoEventBoostItemDescription* BoostItemDescription() const { return boostItemDescription; }
    const Item::Appointment& BoostAppointment() const { return *boostAppointment; }
    DateTime StartTime() const { return startTime; }
    int BoardsCompleted() const { return boardsCompleted; }
    const std::vector<int>& UsedPredefinedBoardIds() const { return usedPredefinedBoardIds; }

    int GetCumulativePoints() const;
    bool IsEligibleForLeaderboard() const;
    bool IsMaxLevel() const;
    bool CanLevelUp() const;
    std::optional<DateTime> GetExpireTime() const;
    bool IsExpired(DateTime now) const;
    std::optional<double> GetExpireTimeLeftInSeconds(DateTime now) const;
    std::optional<double> GetExpireTimeLeftInHours(DateTime now) const;
    bool IsBoostActive(DateTime now) const;
    float GetBoostTimeLeft(DateTime now) const;

    // Actions.

    void StartEvent(LocalPlayer& player, DateTime now);
    /// The completed lines, or none; `orderRewards` stays null when the order could not be served.
    std::optional<BingoLines> TryCompleteBingoOrderAndBoard(BingoEventOrderIngredient* order, bool withCash,
                                                            DateTime now, std::optional<LootRewards>& orderRewards,
                                                            std::optional<LootRewards>& boardRewards);
    /// The three lines, or none when the cash cannot be paid.
    std::optional<BingoLines> TryAutoCompleteTripleBingo(DateTime now, std::optional<LootRewards>& boardRewards);
    bool TryDiscardBingoOrder(BingoEventOrderIngredient* order);
    bool TryUseBoost(BingoEventBoostItemDescription* boost, DateTime now);
    bool TryLevelUp(DateTime now, LootRewards& lootRewards);
    void StopEvent(DateTime now);

    /// Turns what exceeds the bound of the boosts in the rewards into coins, for this player.
    static void ConvertExceedingBoostRewardsIntoCoins(LootRewards& rewards, LocalPlayer& player);
    void AddAnalyticsCommonParameters(AnalyticsEvent& analyticsEvent) const;

    // The ingredients that boards are filled with.

    bool IsValidIngredient(const IngredientItemDescription& ingredient) const;
    bool IsValidIngredient(const IngredientItemDescription& ingredient, const IngredientItemDescription* invalid) const;
    bool IsFallbackIngredient(const IngredientItemDescription& ingredient) const;
    static bool IsTemporaryBingoEventIngredient(const IngredientItemDescription& ingredient);
    std::vector<IngredientItemDescription*> GetValidIngredients(
        const IngredientItemDescription* invalid = nullptr) const;
    std::vector<IngredientItemDescription*> GetValidEventIngredients(
        const IngredientItemDescription* invalid = nullptr) const;
    std::vector<IngredientItemDescription*> GetValidClassicIngredients(
        const IngredientItemDescription* invalid = nullptr) const;
    std::vector<IngredientItemDescription*> GetFallbackIngredients() const;

    // The next board.

    Ptr<BingoEventBoard> CreateBingoOrderBoard(DateTime now, BingoLine& speedyBingoIndices);
    BingoEventPredefinedBoardDescription* GetNextPredefinedBoard() const;
    Ptr<BingoEventBoard> TryCreatePredefinedBoard(DateTime now);

    /// Never null while the event runs.
    Ptr<BingoEventBoard> board;

    Event<> PointsUpdatedEvent;
    Event<BingoEventBoard*, BingoEventBoard*> BoardCompletedEvent;
    Event<BingoEventOrderIngredient*, LootRewards*> OrderCompletedEvent;
    Event<BingoEventOrderIngredient*, BingoEventOrderIngredient*> OrderReplacedEvent;
    Event<> LevelUpEvent;
    Event<> LeaderboardQualifiedEvent;
    Event<> StoppedEvent;

protected:
    Ptr<ItemNode> WriteSaveDataImpl() override;
    void ReadSaveDataImpl(const ItemNode& record) override;

private:
    LocalPlayer& Player() const;
    /// A saved board of another size keeps what fits, and the cells it lacks ask for nothing until discarded.
    void RepairBoard();
    bool TryCompleteBingoOrder(BingoEventOrderIngredient* order, bool withCash, DateTime now, LootRewards& rewards);
    std::optional<BingoLines> TryCompleteBoard(DateTime now, std::optional<LootRewards>& rewards,
                                               BingoLine& speedyBingoIndices, AnalyticsEvent* analyticsEvent);
    void CompleteBoard(DateTime now, std::optional<LootRewards>& rewards, BingoLine& speedyBingoIndices,
                       const BingoLines& bingos, AnalyticsEvent* analyticsEvent);
    int TryAddBoostReward(LootRewards& rewards, int rewardPoints, DateTime now);
    void AddBoostType(AnalyticsEvent& analyticsEvent, DateTime now) const;
    void Credit(const LootRewards& rewards);
    MysteryBoxItem* FindOrCreateMysteryBox(int mysteryBoxId);
    LootRewards ClaimNextMysteryBoxRewards(int mysteryBoxId, AnalyticsEvent* analyticsEvent, int& bucketLootId);

    DateTime startTime = DateTime::UnixEpoch();
    std::vector<Ptr<MysteryBoxItem>> mysteryBoxItems;
    std::vector<int> usedPredefinedBoardIds;
    Ptr<BingoEventBoostItemDescription> boostItemDescription;
    const Ptr<Item::Appointment> boostAppointment;
    int boardsCompleted = 0;
    int points = 0;
    mutable Ptr<BingoEventLevelDescription> levelDescription;
};

/// A boost that the player holds, waiting to be used.
class BingoEventBoostItem : public Item::BaseItem {
public:
    explicit BingoEventBoostItem(ItemDescription* description) : BaseItem(description) {}

    BingoEventBoostItemDescription* BoostDescription() const;
    int Count() const { return GetItemCount(); }
    /// Takes one from its owner.
    void Use();
};
