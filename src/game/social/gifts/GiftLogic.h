#pragma once

#include <string>
#include <vector>

#include "engine/base/Handles.h"
#include "game/items/rewards/LootReward.h"

class GiftCollection;

/// How the claimed gifts combine into rewards and answers, and who may be offered a gift now.
class GiftLogic : public Managed {
public:
    /// Given the rolled rewards of every valid gift, in order.
    virtual LootRewards GetCombinedRewards(const LootRewards& rewards) = 0;
    virtual bool CanSendTo(int giftId, const std::string& userId) = 0;
    /// Each requester once, in the order they first asked.
    virtual std::vector<Ptr<GiftCollection>> GetCombinedRequests(const std::vector<Ptr<GiftCollection>>& collections);
};

/// Ours: every gift pays what it rolled, alike rewards shown as one, and a friend is offered each gift once a day.
class DailyGiftLogic : public GiftLogic {
public:
    LootRewards GetCombinedRewards(const LootRewards& rewards) override;
    bool CanSendTo(int giftId, const std::string& userId) override;
};
