/*
 * Runs the journal's batches: it opens ordinary, atomic and empty ones, queues commands through
 * Record and handles the server's answer. All of them share currentBatch, so an open batch has to
 * be ended before another replaces it.
 */
#include "game/server/journal/ValidationManager.h"

#include "game/foundation/shell/MainController.h"
#include "game/foundation/time/DateTimeManager.h"
#include "game/items/BaseItem.h"
#include "game/items/LocalPlayer.h"
#include "game/server/journal/JournalCommand.h"
#include "game/server/journal/RequestBatch.h"
#include "game/server/records/MessageNodes.h"
#include "game/server/records/PlayerItemNodes.h"
#include "game/server/records/ResponseNodes.h"

namespace {

ServerRequest::ProcessResponse AnswerTo(Ref<ValidationManager> journal) {
    return [journal](ServerRequest& request, ServerErrorNode* error) {
        // If the journal is gone when the answer arrives, the error alone decides whether the
        // batch counts as accepted.
        return journal ? journal->OnProcessBatch(request, error) : error == nullptr;
    };
}

}  // namespace

ValidationManager* ValidationManager::Instance() {
    return GetInstance<ValidationManager>();
}

void ValidationManager::StartBatch() {
    currentBatch = Make<ValidationBatch>(BatchLimits::FromServerSettings(), NowUtc(), AnswerTo(this));
}

void ValidationManager::StartAtomicBatch() {
    if (!IsEnabled()) {
        return;
    }
    // This must come first: the assignment below replaces currentBatch, and entries still in it
    // would be lost.
    EndBatch();
    FlushOtherBatchManagers();
    AtomicBatchOpeningEvent.Fire();
    currentBatch = Make<AtomicValidationBatch>(NowUtc(), AnswerTo(this));
}

void ValidationManager::ForceSave() {
    // An open batch without entries is swapped for one whose Size is 1, so that it is sent all the
    // same.
    if (!currentBatch || currentBatch->Size() == 0) {
        currentBatch = Make<EmptyValidationBatch>(NowUtc(), AnswerTo(this));
    }
    EndBatch();
}

bool ValidationManager::OnProcessBatch(ServerRequest& request, ServerErrorNode* error) {
    if (error) {
        // From here on commands are dropped, since later entries would build on changes the server
        // has rejected.
        DisableValidations();
        return false;
    }
    const auto answer = Utils::JsonNode::Create<ValidationResultNode>(request.Result().value_or(""));
    LocalPlayer* player = MainController::GetLocalPlayer();
    if (player && !answer->messages.IsNull()) {
        // The messages are dated by the start of the request, not by the arrival of the answer.
        player->SetMessagesFromServerRequest(WithoutUnknownMessages(answer->messages),
                                             DateTime::FromEpochMilliseconds(request.StartTime()));
    }
    return true;
}

// Keeps the order and any duplicates. The items must not be null.
Ptr<UidsNode> ValidationManager::GetUidsNodeFromItems(const std::vector<Ptr<Item::BaseItem>>& items) {
    auto node = Make<UidsNode>();
    node->uids = {};
    for (const Ptr<Item::BaseItem>& item : items) {
        node->uids.push_back(item->Uid());
    }
    return node;
}

void ValidationManager::Record(const JournalCommand& command) {
    EnqueueValidation(command.Entry());
    if (const OptionalText breadcrumb = command.Breadcrumb()) {
        MainController::LogAction(*breadcrumb);
    }
}
