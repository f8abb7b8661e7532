#pragma once

#include <string>

#include "engine/base/Event.h"
#include "game/items/rewards/LootReward.h"
#include "game/server/journal/BatchManager.h"

class HelpResultNode;
class ServerErrorNode;
class ServerRequest;

/// The second journal: the help that the player gives on other players' worlds, sent as "ProcessHelpBatch". Its
/// answers never stop a journal or reload the game; they go to the features that wait for them, through helpEvent.
///
/// A scene singleton, placed in the main scene beside the validation journal.
class HelpService : public BatchManager {
public:
    /// Null while there is none.
    static HelpService* Instance();

    void HelpWithFoodTruckOrder(const std::string& otherUserId, int orderId, int index);
    void HelpWithFoodTruckOrderForCash(const std::string& otherUserId, int orderId, int index);
    void DonateGuildGift(const std::string& otherUserId, int itemId, int count);
    void DonateGuildGiftForCash(const std::string& otherUserId, int itemId, int count);
    void HelpWithFunctionalBuilding(const std::string& otherUserId, int uid, const LootRewards& questRewards);
    void HelpWithFunctionalBuildingForCash(const std::string& otherUserId, int uid, const LootRewards& questRewards);
    void HelpWithPet(const std::string& otherUserId, int uid, const LootRewards& questRewards);
    void HelpWithPetForCash(const std::string& otherUserId, int uid, const LootRewards& questRewards);
    void ReviveTree(const std::string& otherUserId, int uid);

    /// Each batch is numbered from 1 as it opens: this is the newest one's number, 0 before the first.
    int LastStartedBatch() const { return startedBatches; }
    /// While helpEvent is raised, the number of the batch that was answered.
    int AnsweredBatch() const { return answeredBatch; }

    /// Raises helpEvent with the answer of that batch; the server's answers come this way too.
    void AnswerBatch(int batch, HelpResultNode* answer);

    /// Once for every answered batch, failed or not.
    Event<HelpResultNode*> helpEvent;

protected:
    void StartBatch() override;

private:
    void EnqueueTruckHelp(const char* method, const std::string& otherUserId, int orderId, int index);
    void EnqueueGuildGift(const char* method, const std::string& otherUserId, int itemId, int count);
    void EnqueueBuildingHelp(const char* method, const std::string& otherUserId, int uid,
                             const LootRewards& questRewards);
    bool OnAnswer(ServerRequest& request, int batch);

    int startedBatches = 0;
    int answeredBatch = 0;
};
