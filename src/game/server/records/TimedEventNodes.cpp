/*
 * Ties the members of the bingo, chef challenge and community event records to their field names,
 * and registers the record types by name. A DeclareFields override hands its members to
 * RecordFields under string keys; one that extends another record calls the parent's version
 * first, so the inherited fields are declared too. RegisterTimedEventNodes then lists the types,
 * which makes it the second place to change when a record is added.
 */
#include "game/server/records/TimedEventNodes.h"

#include "game/server/records/ChefChallengeTaskNodes.h"
#include "game/server/records/FriendNodes.h"
#include "game/server/records/RandomRewardNodes.h"
#include "game/server/records/RecordFields.h"

void SpeedyBingoNode::DeclareFields(RecordFields& fields) {
    fields.Add("points", points);
    fields.Add("appointment", appointment);
}

void BingoEventOrderIngredientNode::DeclareFields(RecordFields& fields) {
    // Without this call the record would lose the fields of an ordinary order ingredient and keep
    // just the two added below.
    OrderIngredientNode::DeclareFields(fields);
    fields.Add("difficulty", difficulty);
    fields.Add("isComplete", isComplete);
}

void BingoEventBoardNode::DeclareFields(RecordFields& fields) {
    fields.Add("templateId", templateId);
    fields.Add("speedyBingo", speedyBingo);
    fields.Add("orders", orders);
}

void BingoEventItemNode::DeclareFields(RecordFields& fields) {
    ItemNode::DeclareFields(fields);
    fields.Add("points", points);
    fields.Add("level", level);
    fields.Add("startTime", startTime);
    // The board is a nested record that in turn holds the orders, so an item reaches its cells in
    // two steps: board, then orders.
    fields.Add("board", board);
    fields.Add("usedPredefinedBoardIds", usedPredefinedBoardIds);
    fields.Add("boardsCompleted", boardsCompleted);
    fields.Add("boostId", boostId);
    fields.Add("boostAppointment", boostAppointment);
}

void BingoEventPendingPrizeItemNode::DeclareFields(RecordFields& fields) {
    ItemNode::DeclareFields(fields);
    fields.Add("eventId", eventId);
    fields.Add("startTime", startTime);
}

void ChefChallengeItemNode::DeclareFields(RecordFields& fields) {
    ItemNode::DeclareFields(fields);
    fields.Add("points", points);
    fields.Add("level", level);
    fields.Add("mysteryBoxItems", mysteryBoxItems);
    fields.Add("startTime", startTime);
    fields.Add("tasks", tasks);
}

void ChefChallengePendingPrizeItemNode::DeclareFields(RecordFields& fields) {
    // Unlike the bingo pending prize, this one has no event id: the start time is all it adds to
    // the item.
    ItemNode::DeclareFields(fields);
    fields.Add("startTime", startTime);
}

// Despite its name this type does not extend OrderIngredientNode. It derives from Utils::JsonNode,
// so there is no parent call and all three of its fields are listed here.
void CommunityEventOrderIngredientNode::DeclareFields(RecordFields& fields) {
    fields.Add("ingredientId", ingredientId);
    fields.Add("count", count);
    fields.Add("orderId", orderId);
}

void CommunityEventItemNode::DeclareFields(RecordFields& fields) {
    ItemNode::DeclareFields(fields);
    fields.Add("points", points);
    fields.Add("level", level);
    fields.Add("startTime", startTime);
    fields.Add("ingredients", ingredients);
}

void LeaderboardScoreNode::DeclareFields(RecordFields& fields) {
    fields.Add("userId", userId);
    fields.Add("points", points);
}

void EventGroupResponseNode::DeclareFields(RecordFields& fields) {
    ServerResponseNode::DeclareFields(fields);
    // The bingo and chef challenge group answers inherit this override unchanged, so a field added
    // here appears in both.
    fields.Add("scores", scores);
}

void CommunityEventScoresResponseNode::DeclareFields(RecordFields& fields) {
    ServerResponseNode::DeclareFields(fields);
    fields.Add("globalScore", globalScore);
    // The key matches the one in EventGroupResponseNode, but the entries are FriendNode records,
    // not LeaderboardScoreNode, so the two lists cannot be handled alike.
    fields.Add("scores", scores);
}

// The second template argument names the direct parent and is given for types that extend
// something other than Utils::JsonNode. The string repeats the class name, so renaming a class
// means deciding what happens to its registered name as well.
void RegisterTimedEventNodes() {
    RegisterRecord<SpeedyBingoNode>("SpeedyBingoNode");
    RegisterRecord<BingoEventOrderIngredientNode, OrderIngredientNode>("BingoEventOrderIngredientNode");
    RegisterRecord<BingoEventBoardNode>("BingoEventBoardNode");
    RegisterRecord<BingoEventItemNode, ItemNode>("BingoEventItemNode");
    RegisterRecord<BingoEventPendingPrizeItemNode, ItemNode>("BingoEventPendingPrizeItemNode");
    RegisterRecord<ChefChallengeItemNode, ItemNode>("ChefChallengeItemNode");
    RegisterRecord<ChefChallengePendingPrizeItemNode, ItemNode>("ChefChallengePendingPrizeItemNode");
    RegisterRecord<CommunityEventOrderIngredientNode>("CommunityEventOrderIngredientNode");
    RegisterRecord<CommunityEventItemNode, ItemNode>("CommunityEventItemNode");
    RegisterRecord<LeaderboardScoreNode>("LeaderboardScoreNode");
    RegisterRecord<EventGroupResponseNode, ServerResponseNode>("EventGroupResponseNode");
    // The parent given is EventGroupResponseNode, not ServerResponseNode, since the scores field
    // comes from that middle level.
    RegisterRecord<BingoGroupResponseNode, EventGroupResponseNode>("BingoGroupResponseNode");
    RegisterRecord<ChallengeGroupResponseNode, EventGroupResponseNode>("ChallengeGroupResponseNode");
    RegisterRecord<CommunityEventScoresResponseNode, ServerResponseNode>("CommunityEventScoresResponseNode");
}
