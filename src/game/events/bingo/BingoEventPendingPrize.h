#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/DateTime.h"
#include "engine/tasks/Task.h"
#include "game/events/EventPendingPrizeManager.h"
#include "game/items/BaseItem.h"

class BingoEventItemDescription;
class BingoEventPendingPrizeItem;
class BingoGroupResponseNode;
class DroppedEventPrizes;
class LootReward;
class ServerRequest;

using LootRewards = std::vector<Ptr<LootReward>>;

/// <bingoEventPendingPrize>, 140410: what a finished bingo event leaves behind.
class BingoEventPendingPrizeItemDescription : public ItemDescription {
public:
    Ptr<Item::BaseItem> CreateItem() override;
    Ptr<BingoEventPendingPrizeItem> CreateBingoEventPrizeItem();
};

/// The leaderboard prize of one finished bingo event, until it is claimed or dropped. The server keeps it with the
/// player, so an unclaimed prize is taken up again at the next start.
class BingoEventPendingPrizeItem : public Item::BaseItem {
public:
    explicit BingoEventPendingPrizeItem(ItemDescription* description) : BaseItem(description) {}

    BingoEventItemDescription* bingoEventItemDescription() const;
    std::optional<DateTime> GetEventEndTime() const;
    double GetTimeSinceEventEnd(DateTime now) const;

    /// Journals the claim, then credits the prize of the owner's rank, which may be none.
    void ClaimRewards(const BingoGroupResponseNode& snapshot, LootRewards& rewards);
    /// Journals the drop and leaves the owner. The device keeps a note of it, so that it holds even when the game is
    /// not saved before it ends, as while a script runs.
    void RemoveRewards();

    /// The drops of these prizes that the device keeps, and this one's name among them.
    static const DroppedEventPrizes& Drops();
    std::string DropName() const;

    int bingoEventId = 0;
    DateTime startTime = DateTime::UnixEpoch();

protected:
    Ptr<ItemNode> WriteSaveDataImpl() override;
    void ReadSaveDataImpl(const ItemNode& record) override;
};

class BingoEventManager;
class BingoEventPendingPrizeManager;
extern template class EventPendingPrizeManager<BingoEventPendingPrizeManager, BingoEventPendingPrizeItem,
                                               BingoGroupResponseNode, BingoEventManager>;

/// Asks for the final standings of each finished bingo event once the server has frozen them, and queues the prize
/// menus for each prize that the player qualified for.
///  - 529 (not ready) asks again a poll period later, 528 (no group) drops the prize, any other error or an answer
///    without scores leaves it for the next start.
class BingoEventPendingPrizeManager
    : public EventPendingPrizeManager<BingoEventPendingPrizeManager, BingoEventPendingPrizeItem, BingoGroupResponseNode,
                                      BingoEventManager> {
private:
    friend EventPendingPrizeManager;

    double PollSeconds() const;
    double SecondsSinceEnd(const BingoEventPendingPrizeItem& prize) const;
    std::optional<int> PointsThreshold(const BingoEventPendingPrizeItem& prize) const;
    std::string EventName(const BingoEventPendingPrizeItem& prize) const;
    TaskWait WaitFor(double seconds) const;
    bool TakesSnapshots() const { return true; }
    void OnPrizeAdded(BingoEventPendingPrizeItem& /*prize*/) {}
    void QueueDisplay();
};
