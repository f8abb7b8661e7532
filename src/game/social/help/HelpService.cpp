/*
 * Turns help given to other players into named validations with parameters, and queues them in
 * numbered batches. The public methods pick the server method's name, and three private helpers
 * write the parameter sets they share. When a batch is answered, OnAnswer parses the result and
 * AnswerBatch passes it to the listeners of helpEvent, with the batch number readable during the
 * call. A feature can therefore note LastStartedBatch and later recognise its own answer.
 */
#include "game/social/help/HelpService.h"

#include "game/foundation/time/DateTimeManager.h"
#include "game/items/rewards/Loots.h"
#include "game/server/journal/RequestBatch.h"
#include "game/server/journal/Validation.h"
#include "game/server/records/LootNodes.h"
#include "game/server/records/ResponseNodes.h"
#include "game/server/requests/ServerRequest.h"

HelpService* HelpService::Instance() {
    return GetInstance<HelpService>();
}

void HelpService::StartBatch() {
    Ref<HelpService> service = this;
    // The callback keeps its own copy of the number, since a newer batch may be open when the
    // answer comes: batch 3 can be answered while LastStartedBatch already gives 4.
    const int batch = ++startedBatches;
    currentBatch = Make<HelpBatch>(BatchLimits::FromServerSettings(), NowUtc(),
                                   [service, batch](ServerRequest& request, ServerErrorNode* /*error*/) {
                                       // The service may be gone by the time the answer arrives,
                                       // so the reference is tested before use.
                                       return service ? service->OnAnswer(request, batch) : true;
                                   });
}

bool HelpService::OnAnswer(ServerRequest& request, int batch) {
    // The listeners judge each help by the answer's own errors; nothing here stops a journal.
    const Ptr<HelpResultNode> answer = Utils::JsonNode::Create<HelpResultNode>(request.Result().value_or("{}"));
    AnswerBatch(batch, answer);
    return true;
}

void HelpService::AnswerBatch(int batch, HelpResultNode* answer) {
    // Set before the event and reset after it, so listeners must read AnsweredBatch during their
    // call; afterwards it is 0, which no batch has as its number.
    answeredBatch = batch;
    helpEvent.Fire(answer);
    answeredBatch = 0;
}

void HelpService::HelpWithFoodTruckOrder(const std::string& otherUserId, int orderId, int index) {
    EnqueueTruckHelp("HelpWithFoodTruckOrder", otherUserId, orderId, index);
}

void HelpService::HelpWithFoodTruckOrderForCash(const std::string& otherUserId, int orderId, int index) {
    EnqueueTruckHelp("HelpWithFoodTruckOrderForCash", otherUserId, orderId, index);
}

void HelpService::DonateGuildGift(const std::string& otherUserId, int itemId, int count) {
    EnqueueGuildGift("DonateGuildGift", otherUserId, itemId, count);
}

void HelpService::DonateGuildGiftForCash(const std::string& otherUserId, int itemId, int count) {
    EnqueueGuildGift("DonateGuildGiftForCash", otherUserId, itemId, count);
}

void HelpService::HelpWithFunctionalBuilding(const std::string& otherUserId, int uid, const LootRewards& questRewards) {
    EnqueueBuildingHelp("HelpWithFunctionalBuilding", otherUserId, uid, questRewards);
}

void HelpService::HelpWithFunctionalBuildingForCash(const std::string& otherUserId, int uid,
                                                    const LootRewards& questRewards) {
    EnqueueBuildingHelp("HelpWithFunctionalBuildingForCash", otherUserId, uid, questRewards);
}

void HelpService::HelpWithPet(const std::string& otherUserId, int uid, const LootRewards& questRewards) {
    // Pets take the same parameters as buildings, so they share the helper and differ in the
    // method name alone.
    EnqueueBuildingHelp("HelpWithPet", otherUserId, uid, questRewards);
}

void HelpService::HelpWithPetForCash(const std::string& otherUserId, int uid, const LootRewards& questRewards) {
    EnqueueBuildingHelp("HelpWithPetForCash", otherUserId, uid, questRewards);
}

void HelpService::ReviveTree(const std::string& otherUserId, int uid) {
    // Written out here because a tree carries no quest rewards, which EnqueueBuildingHelp would
    // add.
    Validation validation("ReviveTree");
    validation.AddParameter("otherUserId", otherUserId);
    validation.AddParameter("uid", uid);
    EnqueueValidation(std::move(validation));
}

// The order and the cash variant send the same parameters; only the method name tells the server
// which one was meant.
void HelpService::EnqueueTruckHelp(const char* method, const std::string& otherUserId, int orderId, int index) {
    Validation validation(method);
    validation.AddParameter("otherUserId", otherUserId);
    validation.AddParameter("orderId", orderId);
    validation.AddParameter("index", index);
    EnqueueValidation(std::move(validation));
}

void HelpService::EnqueueGuildGift(const char* method, const std::string& otherUserId, int itemId, int count) {
    Validation validation(method);
    validation.AddParameter("otherUserId", otherUserId);
    validation.AddParameter("itemId", itemId);
    validation.AddParameter("count", count);
    EnqueueValidation(std::move(validation));
}

void HelpService::EnqueueBuildingHelp(const char* method, const std::string& otherUserId, int uid,
                                      const LootRewards& questRewards) {
    Validation validation(method);
    validation.AddParameter("otherUserId", otherUserId);
    validation.AddParameter("uid", uid);
    // The rewards are turned into JSON text now, so later changes to the list do not reach the
    // queued help.
    validation.AddParameter("questRewards", Loots::WriteLootsNode(questRewards)->ToJSONString());
    EnqueueValidation(std::move(validation));
}
