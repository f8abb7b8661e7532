#pragma once

#include <optional>
#include <string>

#include "engine/tasks/Task.h"
#include "game/events/DroppedEventPrizes.h"
#include "game/events/EventPendingPrizes.h"
#include "game/events/EventPlayersInfo.h"
#include "game/foundation/shell/MainController.h"
#include "game/foundation/time/DateTimeManager.h"
#include "game/foundation/utils/SingletonBehaviour.h"
#include "game/items/LocalPlayer.h"
#include "game/server/requests/ServerRequest.h"

/// The waiting of a timed event's pending prizes, the same for the bingo event and the chef challenge: for each prize
/// the player holds, or gets, it asks the event's manager for the final standings once the server has frozen them,
/// judges the answer, and queues the prize's display once the names of the ranked players are at hand. A prize that
/// was dropped already, but came back with a save made before the drop, is dropped again unasked.
///
/// `Manager` is the final class; it gives its event's poll period (`PollSeconds`), how long ago a prize's event ended
/// (`SecondsSinceEnd`), its threshold and its name for the log (`PointsThreshold`, `EventName`), the wait before an
/// ask (`WaitFor`), whether an answer is taken now (`TakesSnapshots`), what a new prize needs (`OnPrizeAdded`) and
/// what shows a qualified prize (`QueueDisplay`). `Events` is the event's manager, which asks for the standings.
template <class Manager, class Prize, class Snapshot, class Events>
class EventPendingPrizeManager : public Utils::SingletonBehaviour<Manager> {
public:
    void OnStarted() override {
        const LocalPlayer* viewed = MainController::GetCurrentlyViewedPlayer();
        LocalPlayer* player = MainController::GetLocalPlayer();
        Events* events = Events::Instance();
        if (!viewed || !viewed->IsLocal() || !player || !events) {
            return;
        }
        events->getLeaderboardSnapshotEvent.Subscribe(this, &EventPendingPrizeManager::OnGetLeaderboardSnapshotEvent);
        player->ItemAddedEvent.Subscribe(this, &EventPendingPrizeManager::OnItemAdded);
        ForgetDropsNotHeld<Prize>(*player);
        for (Prize* prize : player->template FindAllItemsWithType<Prize>()) {
            if (!DropAgainIfDropped(*prize)) {
                StartSnapshotWait(prize, true);
            }
        }
    }

    void OnDestroyed() override {
        this->RemoveInstance();
        if (getPlayersInfoRequest) {
            getPlayersInfoRequest->Cancel();
            getPlayersInfoRequest = nullptr;
        }
        if (Events* events = Events::Instance()) {
            events->getLeaderboardSnapshotEvent.UnsubscribeAll(this);
        }
        if (LocalPlayer* player = MainController::GetLocalPlayer()) {
            player->ItemAddedEvent.UnsubscribeAll(this);
        }
    }

    /// The oldest qualified prize with its snapshot; false when none waits.
    bool GetAndRemoveNextSnapshot(Ptr<Prize>& pendingPrizeItem, Ptr<Snapshot>& snapshot) {
        return TakeNextSnapshot(snapshots, pendingPrizeItem, snapshot);
    }
    bool HasSnapshots() const { return !snapshots.empty(); }

private:
    Manager& Self() { return static_cast<Manager&>(*this); }

    void OnItemAdded(Item::BaseItem* item, int /*count*/) {
        if (auto* prize = As<Prize>(item); prize && !DropAgainIfDropped(*prize)) {
            Self().OnPrizeAdded(*prize);
            StartSnapshotWait(prize, true);
        }
    }

    void StartSnapshotWait(Prize* prize, bool withRandomDelay) {
        const double wait = EventPendingPrizes::SecondsUntilSnapshot(Self().PollSeconds(),
                                                                     Self().SecondsSinceEnd(*prize), withRandomDelay);
        if (wait > 0) {
            this->StartTask(AskForSnapshotAfter(prize, wait));
        } else if (Events* events = Events::Instance()) {
            events->GetLeaderboardSnapshot(prize);
        }
    }

    Task AskForSnapshotAfter(Ptr<Prize> prize, double seconds) {
        co_await Self().WaitFor(seconds);
        Events* events = Events::Instance();
        if (events && prize->Owner()) {
            events->GetLeaderboardSnapshot(prize);
        }
    }

    void OnGetLeaderboardSnapshotEvent(Snapshot* snapshot, Prize* prize) {
        if (!Self().TakesSnapshots() || !prize || !prize->Owner()) {
            return;
        }
        const SnapshotVerdict verdict = EventPendingPrizes::JudgeSnapshot(
            *snapshot, prize->Owner()->userId, Self().PointsThreshold(*prize), Self().EventName(*prize));
        if (!EventPendingPrizes::Settle(
                verdict, [&] { StartSnapshotWait(prize, false); }, [&] { prize->RemoveRewards(); })) {
            return;
        }
        snapshots.emplace_back(prize, snapshot);
        getPlayersInfoRequest = LoadEventPlayersInfo(snapshot->scores, [self = Ref<EventPendingPrizeManager>(this)] {
            if (self) {
                self->getPlayersInfoRequest = nullptr;
                self->Self().QueueDisplay();
            }
        });
    }

    WaitingSnapshots<Prize, Snapshot> snapshots;
    Ptr<ServerRequest> getPlayersInfoRequest;
};
