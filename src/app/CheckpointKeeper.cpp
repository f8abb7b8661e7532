#include "app/CheckpointKeeper.h"

#include <algorithm>

#include "backend/store/Checkpoint.h"
#include "engine/scene/FrameLoop.h"
#include "game/foundation/shell/GameConstants.h"
#include "game/foundation/shell/MainController.h"
#include "game/foundation/time/DateTimeManager.h"
#include "game/items/BaseItem.h"
#include "game/items/LocalPlayer.h"
#include "game/production/functional/FunctionalBuildingComponent.h"
#include "game/production/functional/FunctionalBuildingDescription.h"
#include "game/server/journal/ActionInProgress.h"
#include "game/server/journal/BatchRequests.h"
#include "game/server/journal/ValidationManager.h"
#include "game/server/login/UserManager.h"
#include "game/server/records/FriendNodes.h"
#include "game/server/records/LocalPlayerNode.h"
#include "game/server/requests/RequestKinds.h"
#include "game/server/requests/ServerAccess.h"
#include "game/server/requests/ServerManager.h"
#include "game/server/saves/Serializer.h"

namespace {

/// The callbacks of these change the player, and journal nothing. A help's cost and rewards are the helper's own, and
/// only a checkpoint of him keeps them.
bool ChangesThePlayer(ServerRequest* request) {
    return As<PaymentRequest>(request) || As<MarketRequest>(request) || As<GuildRequest>(request) ||
           As<HelpRequest>(request);
}

/// What others see of the player, with the help that his buildings take: the server checks each help against it.
JsonValue PublicInfoOf(LocalPlayer& player) {
    JsonValue info = Utils::JsonNode::SerializeNode(*player.GetFriendNode());
    const DateTime now = NowUtc();
    JsonValue helpSlots = JsonValue::Object();
    int helpRequests = 0;
    for (const FunctionalBuildingComponent* building : player.FindItemComponents<FunctionalBuildingComponent>()) {
        const int slots = building->functionalBuildingDescription->socialHelpCount;
        helpSlots.Set(std::to_string(building->GetItem()->Uid()), slots);
        helpRequests += building->IsActive(now) && std::ssize(building->GetHelpMessages()) < slots ? 1 : 0;
    }
    info.Set("helpSlots", std::move(helpSlots));
    info.Set("helpRequests", helpRequests);
    return info;
}

}  // namespace

CheckpointKeeper::CheckpointKeeper(Backend::CheckpointSink& sink) : sink(sink) {
    UserManager::LogInBeganEvent().Subscribe(this, &CheckpointKeeper::OnLogInBegan);
    BatchManager::BatchEndedEvent().Subscribe(this, &CheckpointKeeper::OnBatchEnded);
    ServerManager::AnswerHandledEvent().Subscribe(this, &CheckpointKeeper::OnAnswerHandled);
    ServerManager::StoringRequestsEvent().Subscribe(this, &CheckpointKeeper::Save);
    ServerManager::UnjournalledChangeEvent().Subscribe(this, &CheckpointKeeper::MakeDue);
    FrameLoop::Add(FrameStage::FrameEnd, Bind(this, &CheckpointKeeper::OnFrameEnd));
}

Backend::Snapshot CheckpointKeeper::SnapshotOf(LocalPlayer& player) {
    GlobalSerializerVersionMapper::SetCurrentVersion(GameConstants::GLOBAL_SERIALIZER_VERSION);
    const Ptr<LocalPlayerNode> record = As<LocalPlayerNode>(player.WriteSaveData());
    record->version = GameConstants::GLOBAL_SERIALIZER_VERSION;
    return {.record = record->ToJSONString(), .publicInfo = PublicInfoOf(player)};
}

bool CheckpointKeeper::Save() {
    TakeIfDue();
    // From a log-in until the new record is loaded, the player on the screen is one whom the server may not have kept.
    const LocalPlayer* player = MainController::GetLocalPlayer();
    const bool isPlayerCurrent = player && player != outdatedPlayer;
    return sink.SaveCheckpoints() && isPlayerCurrent && !isDue && unansweredBatches.empty();
}

void CheckpointKeeper::OnLogInBegan() {
    outdatedPlayer = MainController::GetLocalPlayer();
    unansweredBatches.clear();
    isDue = false;

    Event<>& opening = ValidationManager::Instance()->AtomicBatchOpeningEvent;
    opening.Unsubscribe(this, &CheckpointKeeper::OnAtomicBatchOpening);
    opening.Subscribe(this, &CheckpointKeeper::OnAtomicBatchOpening);
    Event<>& unjournalled = ValidationManager::Instance()->UnjournalledChangeEvent;
    unjournalled.Unsubscribe(this, &CheckpointKeeper::MakeDue);
    unjournalled.Subscribe(this, &CheckpointKeeper::MakeDue);
}

void CheckpointKeeper::OnBatchEnded(ServerRequest* request) {
    const JsonValue& parameters = request->GetParameters();
    if (Backend::IsEmptyBatch(parameters)) {
        return;
    }
    unansweredBatches.push_back(Backend::BatchDigest(parameters));
    isDue = true;
}

void CheckpointKeeper::OnAnswerHandled(ServerRequest* request) {
    if (As<BatchRequest>(request)) {
        const auto answered = std::ranges::find(unansweredBatches, Backend::BatchDigest(request->GetParameters()));
        if (answered != unansweredBatches.end()) {
            unansweredBatches.erase(answered);
        }
    }
    isDue = isDue || ChangesThePlayer(request);
}

void CheckpointKeeper::OnAtomicBatchOpening() {
    // A script group that is granted as a reward starts while its action is half done. Such a group begins with a
    // waiting step, so the frame's end still shows the player as he was before it.
    isAtomicBatchUntouched = ActionInProgress::Exists();
    if (!isAtomicBatchUntouched) {
        TakeIfDue();
    }
}

void CheckpointKeeper::OnFrameEnd() {
    TakeIfDue();
    isAtomicBatchUntouched = false;
}

bool CheckpointKeeper::MayTake() const {
    const LocalPlayer* player = MainController::GetLocalPlayer();
    const ValidationManager* journal = ValidationManager::Instance();
    if (!player || player == outdatedPlayer || !journal || !journal->IsEnabled() || !ServerManager::Instance()) {
        return false;
    }
    // After a switch of accounts, the token is another player's until the game has reloaded.
    if (player->userId != ServerAccess::UserId()) {
        return false;
    }
    // An interrupted script plays again from its first step, and needs the player as he was before it.
    return !journal->HasOpenAtomicBatch() || isAtomicBatchUntouched;
}

void CheckpointKeeper::TakeIfDue() {
    if (!isDue || !MayTake()) {
        return;
    }
    isDue = false;
    sink.SubmitCheckpoint({.sessionToken = ServerAccess::SessionToken(),
                           .sessionId = ServerManager::Instance()->SessionId(),
                           .batches = unansweredBatches,
                           .snapshot = SnapshotOf(*MainController::GetLocalPlayer())});
}
