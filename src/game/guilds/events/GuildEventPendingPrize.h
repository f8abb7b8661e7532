#pragma once

#include <string>
#include <vector>

#include "engine/base/DateTime.h"
#include "engine/tasks/Task.h"
#include "game/foundation/utils/SingletonBehaviour.h"
#include "game/items/BaseItem.h"

class GuildEventDescription;
class DroppedEventPrizes;
class GuildGroupSnapshotResponseNode;
class LootReward;
class ServerRequest;

using LootRewards = std::vector<Ptr<LootReward>>;

/// What a club event's prize pays, in its two parts, each for its own reason: the event's prize for the club's rank in
/// its league, and the league's own prize for that rank.
struct GuildEventPrizeRewards {
    LootRewards eventRewards;
    LootRewards leagueRewards;

    /// The event's, then the league's.
    LootRewards All() const;
};

/// The prize of one finished club event, until it is claimed or dropped. The server keeps it with the player, so an
/// unclaimed prize is taken up again at the next start.
class GuildEventPendingPrizeItem : public Item::BaseItem {
public:
    explicit GuildEventPendingPrizeItem(ItemDescription* description) : BaseItem(description) {}

    /// Null for an event that the game data no longer have.
    GuildEventDescription* guildEventDescription() const;
    /// Negative before the end; 0 when the event has no end.
    double GetTimeSinceGuildEventEnd(DateTime now) const;
    /// The event prize of the club's rank in its league, and the league's own prize; both pending.
    GuildEventPrizeRewards ClaimRewards(const GuildGroupSnapshotResponseNode& snapshot);
    /// Journals the drop and leaves the owner. The device keeps a note of it, so that it holds even when the game is
    /// not saved before it ends, as while a script runs.
    void RemoveRewards();

    /// The drops of these prizes that the device keeps, and this one's name among them.
    static const DroppedEventPrizes& Drops();
    std::string DropName() const;

    int guildEventId = 0;
    DateTime startTime = DateTime::UnixEpoch();

protected:
    Ptr<ItemNode> WriteSaveDataImpl() override;
    void ReadSaveDataImpl(const ItemNode& record) override;
};

/// Asks for the frozen standings of each finished club event once the server has frozen them, and queues the prize
/// menu of each prize that the player earned.
///  - 529 (not ready) asks again a poll period later, 528 (no group) drops the prize, any other error, or an answer
///    without the members' scores, leaves it for the next start.
///  - A prize of an event that the game data no longer have, or of a league that they do not know, stays pending.
///  - A prize that was dropped already, but came back with a save made before the drop, is dropped again unasked.
class GuildEventPostmanManager : public Utils::SingletonBehaviour<GuildEventPostmanManager> {
public:
    enum class Verdict { AskAgain, Drop, KeepPending, Pay };
    /// What a snapshot answer means for the prize of the player with that id.
    static Verdict Judge(const GuildGroupSnapshotResponseNode& snapshot, const std::string& userId);

    void OnCreated() override { RegisterInstance(); }
    void OnStarted() override;
    void OnDestroyed() override;

    bool HasPendingPrizeItem(int guildEventId) const;

private:
    void OnItemAdded(Item::BaseItem* item, int count);
    void OnPendingPrizeItemAdded(GuildEventPendingPrizeItem* prize, bool withRandomDelay);
    Task AskForSnapshotAfter(Ptr<GuildEventPendingPrizeItem> prize, double seconds);
    void OnGetGuildGroupSnapshotEvent(GuildGroupSnapshotResponseNode* snapshot, GuildEventPendingPrizeItem* prize);
    void LoadFriendNodes(GuildEventPendingPrizeItem* prize, GuildGroupSnapshotResponseNode* snapshot);
    void QueueGuildEventPrizeGameAction(Ptr<GuildEventPendingPrizeItem> prize,
                                        Ptr<GuildGroupSnapshotResponseNode> snapshot);

    Ptr<ServerRequest> getPlayersInfoRequest;
};
