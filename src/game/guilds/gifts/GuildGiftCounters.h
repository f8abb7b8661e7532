#pragma once

#include <vector>

#include "game/social/chat/counters/MessageCounter.h"

class FriendNode;

/// 1 while the club gave something to the player's request that he has not looked at, else 0.
class UnseenGuildGiftIngredientReceivedCounter : public MessageCounter {
public:
    void OnDisabled() override;

protected:
    void OnEnableAfterStart() override;

private:
    void Recount();
};

/// The club mates' open requests that the player has not seen yet.
class UnseenGuildGiftRequestCounter : public MessageCounter {
public:
    void OnDisabled() override;

protected:
    void OnEnableAfterStart() override;

private:
    void Recount();
    void OnPlayerInfoUpdated(const std::vector<Ptr<FriendNode>>& players);
};
