/*
 * Turns changes in the guild, bingo, community and chef challenge events into journal entries.
 * Each method builds a JournalCommand, whose method and parameter names are what goes on the wire,
 * and passes it to Record. The command is complete before Record is called, so a null record given
 * to Add throws and that call records nothing. Records travel as strings of JSON text, ints and
 * lists as plain JSON values. Optional records go through AddIfGiven, which leaves a null one out
 * of the entry.
 */
#include "game/server/journal/ValidationManager.h"

#include "game/server/journal/JournalCommand.h"
#include "game/server/records/ChefChallengeTaskNodes.h"
#include "game/server/records/LootNodes.h"
#include "game/server/records/TimedEventNodes.h"

namespace {

/// What the parameters of a generated bingo board are called.
struct BoardParameterNames {
    std::string_view board;
    std::string_view tripleBingoOrderIds;
    std::string_view speedyBingoDuration;
};

// The board that opens an event goes under the plain names, and the one that follows a completed
// order under the names with "new". The predefined id is called predefinedBoardId in both cases,
// so it has no place in these sets.
constexpr BoardParameterNames kFirstBoard = {"boardNode", "tripleBingoOrderIds", "speedyBingoDuration"};
constexpr BoardParameterNames kNextBoard = {"newBoardNode", "newTripleBingoOrderIds", "newSpeedyBingoDuration"};

// Adds a board in one of three ways. A positive predefinedBoardId, such as 4, is sent alone, even
// if a generated board was passed too. With 0 and a board, the entry carries the board, its triple
// bingo orders and its speedy bingo duration. With 0 and no board it carries none of these. AddIf
// also lists values that it leaves out of the entry, so a predefinedBoardId of 0 in a breadcrumb
// does not mean that the server got one.
void AddBoard(JournalCommand& command, const BoardParameterNames& names, int predefinedBoardId,
              const BingoEventBoardNode* board, const std::vector<int>& tripleBingoOrderIds, int speedyBingoDuration) {
    const bool isPredefined = predefinedBoardId > 0;
    command.AddIf(isPredefined, "predefinedBoardId", predefinedBoardId);
    // With neither a board nor a predefined id, the condition below would be true and AddIf would
    // throw on the null board. This check lets that case pass.
    if (board) {
        command.AddIf(!isPredefined, names.board, board);
        command.AddIf(!isPredefined, names.tripleBingoOrderIds, tripleBingoOrderIds);
    }
    command.AddIf(!isPredefined && board, names.speedyBingoDuration, speedyBingoDuration);
}

}  // namespace

void ValidationManager::StartGuildEvent(int eventId, const std::vector<int>& itemUids) {
    Record(JournalCommand("StartGuildEvent").Add("eventId", eventId).Add("itemUids", itemUids));
}

void ValidationManager::EndGuildEvent(int eventId) {
    Record(JournalCommand("EndGuildEvent").Add("eventId", eventId));
}

void ValidationManager::CreateGuildEventOrder(const OrderItemNode* order) {
    Record(JournalCommand("CreateGuildEventOrder").Add("order", order));
}

// questRewards must not be null, so a caller without rewards still has to pass a record.
// qualifyWeeklyChallengeQuestRewards may be null and then stays out of the entry.
void ValidationManager::CompleteGuildEventOrder(int uid, std::string_view guildId, const LootsNode* questRewards,
                                                const LootsNode* qualifyWeeklyChallengeQuestRewards) {
    Record(JournalCommand("CompleteGuildEventOrder")
               .Add("uid", uid)
               .Add("guildId", guildId)
               .Add("questRewards", questRewards)
               .AddIfGiven("qualifyWeeklyChallengeQuestRewards", qualifyWeeklyChallengeQuestRewards));
}

void ValidationManager::DiscardGuildEventOrder(int uid) {
    Record(JournalCommand("DiscardGuildEventOrder").Add("uid", uid));
}

void ValidationManager::SkipGuildEventOrderDiscard(int uid) {
    Record(JournalCommand("SkipGuildEventOrderDiscard").Add("uid", uid));
}

void ValidationManager::RemoveGuildEventOrder(int uid) {
    // The label changes just the breadcrumb, which is built from
    // ValidationManager.RemoveGuildOrder. The server still gets RemoveGuildEventOrder as the
    // method.
    Record(JournalCommand("RemoveGuildEventOrder").LabelledAs("RemoveGuildOrder").Add("uid", uid));
}

void ValidationManager::RemoveExpiredExpressOrder(int uid) {
    Record(JournalCommand("RemoveExpiredExpressOrder").Add("uid", uid));
}

// An int is never null as a JournalValue, so a mysteryBoxId or lootId of 0 passes Add and goes out
// as 0.
void ValidationManager::LevelUpGuildEvent(int eventId, int mysteryBoxId, int lootId) {
    Record(JournalCommand("LevelUpGuildEvent")
               .Add("eventId", eventId)
               .Add("mysteryBoxId", mysteryBoxId)
               .Add("lootId", lootId));
}

void ValidationManager::ClaimGuildEventSubLevelReward(int eventId, int mysteryBoxId, int lootId) {
    Record(JournalCommand("ClaimGuildEventSubLevelReward")
               .Add("eventId", eventId)
               .Add("mysteryBoxId", mysteryBoxId)
               .Add("lootId", lootId));
}

// The parameters are the same as in RemoveGuildEventRewards, so the method name alone tells the
// server whether the rewards were claimed or removed.
void ValidationManager::ClaimGuildEventRewards(int eventId, DateTime startTime) {
    Record(JournalCommand("ClaimGuildEventRewards").Add("eventId", eventId).Add("startTime", startTime));
}

void ValidationManager::RemoveGuildEventRewards(int eventId, DateTime startTime) {
    Record(JournalCommand("RemoveGuildEventRewards").Add("eventId", eventId).Add("startTime", startTime));
}

// speedyBingoDuration comes before tripleBingoOrderIds here, but after it in AddBoard and in the
// methods that complete orders.
void ValidationManager::StartBingoEvent(int eventId, int predefinedBoardId, const BingoEventBoardNode* board,
                                        int speedyBingoDuration, const std::vector<int>& tripleBingoOrderIds) {
    JournalCommand command("StartBingoEvent");
    command.Add("eventId", eventId);
    AddBoard(command, kFirstBoard, predefinedBoardId, board, tripleBingoOrderIds, speedyBingoDuration);
    Record(command);
}

// The board arguments describe the next board. With predefinedBoardId 0 and a null newBoard, the
// entry holds just the event and the order, whatever newSpeedyBingoDuration is.
void ValidationManager::CompleteBingoOrder(int eventId, int orderId, int predefinedBoardId,
                                           const BingoEventBoardNode* newBoard,
                                           const std::vector<int>& newTripleBingoOrderIds, int newSpeedyBingoDuration) {
    JournalCommand command("CompleteBingoOrder");
    command.Add("eventId", eventId).Add("orderId", orderId);
    AddBoard(command, kNextBoard, predefinedBoardId, newBoard, newTripleBingoOrderIds, newSpeedyBingoDuration);
    Record(command);
}

// Takes the same parameters as CompleteBingoOrder. The entry names no amount of cash; the method
// name alone marks the payment.
void ValidationManager::CompleteBingoOrderWithCash(int eventId, int orderId, int predefinedBoardId,
                                                   const BingoEventBoardNode* newBoard,
                                                   const std::vector<int>& newTripleBingoOrderIds,
                                                   int newSpeedyBingoDuration) {
    JournalCommand command("CompleteBingoOrderWithCash");
    command.Add("eventId", eventId).Add("orderId", orderId);
    AddBoard(command, kNextBoard, predefinedBoardId, newBoard, newTripleBingoOrderIds, newSpeedyBingoDuration);
    Record(command);
}

// One entry covers the whole list of orders, under orderIds instead of orderId, so the board that
// follows is sent once.
void ValidationManager::AutoCompleteTripleBingoWithCash(int eventId, const std::vector<int>& orderIds,
                                                        int predefinedBoardId, const BingoEventBoardNode* newBoard,
                                                        const std::vector<int>& newTripleBingoOrderIds,
                                                        int newSpeedyBingoDuration) {
    JournalCommand command("AutoCompleteTripleBingoWithCash");
    command.Add("eventId", eventId).Add("orderIds", orderIds);
    AddBoard(command, kNextBoard, predefinedBoardId, newBoard, newTripleBingoOrderIds, newSpeedyBingoDuration);
    Record(command);
}

// A null newOrderNode throws, so a discard cannot be recorded without the order that comes in its
// place.
void ValidationManager::DiscardBingoOrder(int eventId, int orderId, const BingoEventOrderIngredientNode* newOrderNode) {
    Record(JournalCommand("DiscardBingoOrder")
               .Add("eventId", eventId)
               .Add("orderId", orderId)
               .Add("newOrderNode", newOrderNode));
}

void ValidationManager::UseBingoEventBoost(int eventId, int boostId) {
    Record(JournalCommand("UseBingoEventBoost").Add("eventId", eventId).Add("boostId", boostId));
}

void ValidationManager::BuyAndUseBingoEventBoost(int eventId, int boostId) {
    Record(JournalCommand("BuyAndUseBingoEventBoost").Add("eventId", eventId).Add("boostId", boostId));
}

// AddUnlisted sends questRewards but keeps them out of the breadcrumb, whereas
// LevelUpChefChallenge lists them. A null record throws all the same.
void ValidationManager::LevelUpBingoEvent(int eventId, int lootId, const LootsNode* questRewards) {
    Record(JournalCommand("LevelUpBingoEvent")
               .Add("eventId", eventId)
               .Add("lootId", lootId)
               .AddUnlisted("questRewards", questRewards));
}

void ValidationManager::EndBingoEvent(int eventId) {
    Record(JournalCommand("EndBingoEvent").Add("eventId", eventId));
}

void ValidationManager::ClaimBingoEventPendingPrize(int eventId, DateTime startTime) {
    Record(JournalCommand("ClaimBingoEventPendingPrize").Add("eventId", eventId).Add("startTime", startTime));
}

void ValidationManager::RemoveBingoEventPendingPrize(int eventId, DateTime startTime) {
    Record(JournalCommand("RemoveBingoEventPendingPrize").Add("eventId", eventId).Add("startTime", startTime));
}

void ValidationManager::StartCommunityEvent(int eventId, const CommunityEventItemNode* eventItem) {
    Record(JournalCommand("StartCommunityEvent").Add("eventId", eventId).Add("eventItem", eventItem));
}

// The contribution itself is the order record, which must not be null. startTime goes out beside
// eventId, as it does when the global rewards are claimed.
void ValidationManager::ContributeCommunityEvent(int eventId, const CommunityEventOrderIngredientNode* order,
                                                 DateTime startTime) {
    Record(JournalCommand("ContributeCommunityEvent")
               .Add("eventId", eventId)
               .Add("order", order)
               .Add("startTime", startTime));
}

void ValidationManager::LevelUpCommunityEvent(int eventId) {
    Record(JournalCommand("LevelUpCommunityEvent").Add("eventId", eventId));
}

void ValidationManager::ClaimCommunityEventGlobalRewards(int eventId, DateTime startTime) {
    Record(JournalCommand("ClaimCommunityEventGlobalRewards").Add("eventId", eventId).Add("startTime", startTime));
}

// The chef challenge methods pass no event id, so this entry has no parameters beyond its method
// name.
void ValidationManager::StartChefChallenge() {
    Record(JournalCommand("StartChefChallenge"));
}

void ValidationManager::EndChefChallenge() {
    Record(JournalCommand("EndChefChallenge"));
}

// A null taskToReplace leaves that parameter out of the entry, while a null task throws.
void ValidationManager::CreateChefChallengeTask(const ChefChallengeTaskNode* task,
                                                const ChefChallengeTaskNode* taskToReplace) {
    Record(JournalCommand("CreateChefChallengeTask").Add("task", task).AddIfGiven("taskToReplace", taskToReplace));
}

void ValidationManager::CompleteChefChallengeTask(int slotId, const LootsNode* questRewards,
                                                  const LootsNode* qualifyWeeklyChallengeQuestRewards) {
    Record(JournalCommand("CompleteChefChallengeTask")
               .Add("slotId", slotId)
               .Add("questRewards", questRewards)
               .AddIfGiven("qualifyWeeklyChallengeQuestRewards", qualifyWeeklyChallengeQuestRewards));
}

// Takes the same parameters as CompleteChefChallengeTask, and like it names the task by its slot,
// not by an id of its own.
void ValidationManager::CompleteChefChallengeTaskWithCash(int slotId, const LootsNode* questRewards,
                                                          const LootsNode* qualifyWeeklyChallengeQuestRewards) {
    Record(JournalCommand("CompleteChefChallengeTaskWithCash")
               .Add("slotId", slotId)
               .Add("questRewards", questRewards)
               .AddIfGiven("qualifyWeeklyChallengeQuestRewards", qualifyWeeklyChallengeQuestRewards));
}

void ValidationManager::SkipChefChallengeTaskCooldown(int slotId) {
    Record(JournalCommand("SkipChefChallengeTaskCooldown").Add("slotId", slotId));
}

void ValidationManager::DiscardChefChallengeTask(int slotId) {
    Record(JournalCommand("DiscardChefChallengeTask").Add("slotId", slotId));
}

void ValidationManager::LevelUpChefChallenge(int mysteryBoxId, int lootId, const LootsNode* questRewards) {
    Record(JournalCommand("LevelUpChefChallenge")
               .Add("mysteryBoxId", mysteryBoxId)
               .Add("lootId", lootId)
               .Add("questRewards", questRewards));
}

void ValidationManager::ClaimChefChallengePendingPrize(DateTime startTime) {
    Record(JournalCommand("ClaimChefChallengePendingPrize").Add("startTime", startTime));
}

// With no event id to go by, startTime is the one parameter that says which prize is meant, here
// and in ClaimChefChallengePendingPrize.
void ValidationManager::RemoveChefChallengePendingPrize(DateTime startTime) {
    Record(JournalCommand("RemoveChefChallengePendingPrize").Add("startTime", startTime));
}
