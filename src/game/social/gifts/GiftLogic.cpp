/*
 * Decides how the lists that GiftManager has collected are condensed, and whether a friend may
 * still be offered a gift today. The combining methods build new lists and leave the given
 * collections as they were.
 */
#include "game/social/gifts/GiftLogic.h"

#include <algorithm>

#include "game/foundation/shell/MainController.h"
#include "game/foundation/time/DateTimeManager.h"
#include "game/items/LocalPlayer.h"
#include "game/social/gifts/GiftDescription.h"
#include "game/social/gifts/GiftHistory.h"

std::vector<Ptr<GiftCollection>> GiftLogic::GetCombinedRequests(const std::vector<Ptr<GiftCollection>>& collections) {
    std::vector<Ptr<GiftCollection>> combined;
    for (const Ptr<GiftCollection>& collection : collections) {
        std::vector<std::string> distinct;
        for (const std::string& userId : collection->userIds) {
            // The first mention of a sender wins, which keeps the order: a, b, a becomes a, b, and
            // a is answered once.
            if (std::ranges::find(distinct, userId) == distinct.end()) {
                distinct.push_back(userId);
            }
        }
        combined.push_back(Make<GiftCollection>(collection->description, std::move(distinct)));
    }
    return combined;
}

LootRewards DailyGiftLogic::GetCombinedRewards(const LootRewards& rewards) {
    LootRewards combined;
    for (const Ptr<LootReward>& reward : rewards) {
        if (reward) {
            reward->MergeToList(combined);
        }
    }
    return combined;
}

bool DailyGiftLogic::CanSendTo(int giftId, const std::string& userId) {
    const LocalPlayer* player = MainController::GetLocalPlayer();
    // With no player or no history there is nothing to count against, so the offer is allowed.
    if (!player || !player->giftHistory) {
        return true;
    }
    // Yesterday's sends must not count against today.
    player->giftHistory->Update(NowUtc());
    return !player->giftHistory->HasSentToday(giftId, userId);
}
