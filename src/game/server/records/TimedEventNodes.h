#pragma once

#include "engine/base/Text.h"
#include "game/server/records/ItemNodes.h"
#include "game/server/records/OrderNodes.h"
#include "game/server/records/ResponseNodes.h"

#include <cstdint>

class ChefChallengeTaskNode;
class FriendNode;
class MysteryBoxItemNode;

class SpeedyBingoNode : public Utils::JsonNode {
public:
    void DeclareFields(RecordFields& fields) override;

    int points = 0;
    Ptr<AppointmentNode> appointment;
};

/// One cell of a bingo board.
class BingoEventOrderIngredientNode : public OrderIngredientNode {
public:
    void DeclareFields(RecordFields& fields) override;

    int difficulty = 0;
    bool isComplete = false;
};

class BingoEventBoardNode : public Utils::JsonNode {
public:
    void DeclareFields(RecordFields& fields) override;

    int templateId = 0;
    /// Null until the speedy bingo has started.
    Ptr<SpeedyBingoNode> speedyBingo;
    RecordList<Ptr<BingoEventOrderIngredientNode>> orders;
};

class BingoEventItemNode : public ItemNode {
public:
    void DeclareFields(RecordFields& fields) override;

    int points = 0;
    int level = 0;
    std::int64_t startTime = 0;
    Ptr<BingoEventBoardNode> board;
    RecordList<int> usedPredefinedBoardIds;
    int boardsCompleted = 0;
    int boostId = 0;
    Ptr<AppointmentNode> boostAppointment;
};

class BingoEventPendingPrizeItemNode : public ItemNode {
public:
    void DeclareFields(RecordFields& fields) override;

    int eventId = 0;
    std::int64_t startTime = 0;
};

class ChefChallengeItemNode : public ItemNode {
public:
    void DeclareFields(RecordFields& fields) override;

    int points = 0;
    int level = 0;
    RecordList<Ptr<MysteryBoxItemNode>> mysteryBoxItems;
    std::int64_t startTime = 0;
    RecordList<Ptr<ChefChallengeTaskNode>> tasks;
};

class ChefChallengePendingPrizeItemNode : public ItemNode {
public:
    void DeclareFields(RecordFields& fields) override;

    std::int64_t startTime = 0;
};

class CommunityEventOrderIngredientNode : public Utils::JsonNode {
public:
    void DeclareFields(RecordFields& fields) override;

    int ingredientId = 0;
    int count = 0;
    int orderId = 0;
};

class CommunityEventItemNode : public ItemNode {
public:
    void DeclareFields(RecordFields& fields) override;

    int points = 0;
    int level = 0;
    std::int64_t startTime = 0;
    RecordList<Ptr<CommunityEventOrderIngredientNode>> ingredients;
};

/// One entry of a bingo or chef-challenge leaderboard.
class LeaderboardScoreNode : public Utils::JsonNode {
public:
    void DeclareFields(RecordFields& fields) override;

    OptionalText userId;
    int points = 0;
};

/// The answer to an event's group request: the scores of the players that the local player competes with.
class EventGroupResponseNode : public ServerResponseNode {
public:
    void DeclareFields(RecordFields& fields) override;

    /// Null when the answer carries none.
    RecordList<Ptr<LeaderboardScoreNode>> scores;
};

/// The bingo event's group, live or frozen at the event's end.
class BingoGroupResponseNode : public EventGroupResponseNode {};

/// The chef challenge's group, live or frozen at the challenge's end: each player's heat of the whole challenge.
class ChallengeGroupResponseNode : public EventGroupResponseNode {};

/// The community event's scores: what every player built together, and the players listed with it.
class CommunityEventScoresResponseNode : public ServerResponseNode {
public:
    void DeclareFields(RecordFields& fields) override;

    std::int64_t globalScore = 0;
    RecordList<Ptr<FriendNode>> scores;
};

void RegisterTimedEventNodes();
