#pragma once

#include <utility>
#include <vector>

#include "game/events/EventLeaderboardRanks.h"
#include "game/foundation/shell/MainController.h"
#include "game/items/LocalPlayer.h"
#include "game/ui/flying/MysteryBoxMenu.h"

/// The prize box of the player's final rank in an ended event: one box variant a rank, best first, the last for every
/// rank beyond them and for a player missing from the standings. Opening the box claims the prize.
class EventLeaderboardPrizeMenu : public MysteryBoxBaseMenu {
public:
    void DeclareFields(Fields& fields) override;

protected:
    /// Shows only the variant of the rank and makes it the box that opens.
    void ShowBoxOfRank(int rank);

private:
    std::vector<Ref<MysteryBoxAsset>> mysteryBoxAssets;
};

/// The same for a prize item whose ClaimRewards (snapshot, rewards) journals the claim and credits the prize.
template <class Prize, class Snapshot>
class EventRankPrizeMenu : public EventLeaderboardPrizeMenu {
protected:
    void Show(Ptr<Prize> prize, Ptr<Snapshot> scores) {
        pendingPrizeItem = std::move(prize);
        snapshot = std::move(scores);
        const LocalPlayer* owner =
            pendingPrizeItem->Owner() ? pendingPrizeItem->Owner() : MainController::GetLocalPlayer();
        ShowBoxOfRank(owner ? EventLeaderboardRanks::GetPlayerRank(snapshot->scores, owner->userId) : 0);
    }

    LootRewards CreateRewards() override {
        LootRewards rewards;
        if (pendingPrizeItem && snapshot && pendingPrizeItem->Owner()) {
            pendingPrizeItem->ClaimRewards(*snapshot, rewards);
        }
        return rewards;
    }

    Ptr<Prize> pendingPrizeItem;
    Ptr<Snapshot> snapshot;
};
