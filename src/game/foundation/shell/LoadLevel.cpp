/*
 * Takes one of two paths when the component starts. With a visit pending, it loads that player at
 * once; otherwise it waits for the experiments, then the user manager, then any absent asset
 * bundles, and loads the local player. The steps of the second path are chained by events: a
 * handler drops its own subscription, does its work and sets up the next step. Both paths end in
 * LoadGame, and only if there is a player to show.
 */
#include "game/foundation/shell/LoadLevel.h"

#include <algorithm>

#include "engine/base/PerRun.h"
#include "engine/net/Http.h"
#include "engine/templates/Fields.h"
#include "engine/widgets/Label.h"
#include "game/accounts/PlayerInfoCache.h"
#include "game/analytics/AnalyticsEventUtils.h"
#include "game/analytics/experiments/ExperimentDescription.h"
#include "game/analytics/experiments/ExperimentManager.h"
#include "game/analytics/providers/AnalyticsManager.h"
#include "game/analytics/providers/AttributionManager.h"
#include "game/foundation/assets/AssetBundleDatabase.h"
#include "game/foundation/assets/AssetBundleLoader.h"
#include "game/foundation/assets/AssetBundlesDescription.h"
#include "game/foundation/assets/AssetDownloadProgressBar.h"
#include "game/foundation/shell/LoadingOptimizer.h"
#include "game/foundation/shell/MainController.h"
#include "game/foundation/time/DateTimeManager.h"
#include "game/gamedata/balance/DynamicDataLoader.h"
#include "game/gamedata/balance/DynamicDescriptionManager.h"
#include "game/gamedata/descriptions/DescriptionDatabase.h"
#include "game/items/LocalPlayer.h"
#include "game/orders/truck/FoodTruckOrderItem.h"
#include "game/production/functional/FunctionalBuildingComponent.h"
#include "game/quests/hints/HintsManager.h"
#include "game/server/login/UserManager.h"
#include "game/server/records/FriendNodes.h"
#include "game/server/records/LocalPlayerNode.h"

namespace {

// Carries the save data from ReloadGameWithData over the reload to the next LoadLevel, whose
// OnStarted takes it out.
struct PendingVisit {
    Ptr<LocalPlayerNode> pendingUserSaveData;
};

// Needs a live controller that has its experiment manager, as neither is checked here; OnDestroyed
// tests both before it calls this.
ExperimentManager& GetExperimentManager() {
    return *MainController::Instance()->GetExperimentManager();
}

}  // namespace

void LoadLevel::ReloadGameWithData(LocalPlayerNode* playerSaveData, VisitFriendSource /*friendSource*/) {
    MainController::Instance()->PrepareForFriendLoad();
    // Stored before the reload begins, so that the new pass finds it in OnStarted.
    PerRun<PendingVisit>().pendingUserSaveData = playerSaveData;
    MainController::Instance()->ReloadGame();
}

void LoadLevel::DeclareFields(Fields& fields) {
    fields.Add("assetBundleLoader", assetBundleLoader);
    fields.Add("loadingLabel", loadingLabel);
    fields.Add("progressBar", progressBar);
}

void LoadLevel::OnStarted() {
    loadingLabel->SetText(HintsManager::Instance()->GetHint());
    // The exchange empties the slot, so a visit is used once and the next reload takes the
    // ordinary path again.
    if (const Ptr<LocalPlayerNode> stranger = std::exchange(PerRun<PendingVisit>().pendingUserSaveData, nullptr)) {
        LoadGameForStranger(stranger);
        return;
    }
    DynamicDataLoader::Instance()->ForceReload();
    // Subscribed before the update is asked for, so that an event fired during that call is not
    // missed.
    GetExperimentManager().ExperimentsReadyEvent.Subscribe(this, &LoadLevel::OnExperimentsReady);
    experimentsStopwatch = Stopwatch::StartNew();
    GetExperimentManager().UpdateExperiments();
}

// A pass can end at any step, so all four subscriptions are dropped here, whether or not they were
// made. The managers are tested first because they may already be gone.
void LoadLevel::OnDestroyed() {
    if (UserManager* users = UserManager::Instance()) {
        users->readyEvent.UnsubscribeAll(this);
    }
    if (assetBundleLoader) {
        assetBundleLoader->CompletedEvent.UnsubscribeAll(this);
    }
    if (DynamicDescriptionManager* balance = DynamicDescriptionManager::Instance()) {
        balance->balanceDataUpdateStartedEvent.UnsubscribeAll(this);
    }
    if (const MainController* controller = MainController::Instance();
        controller && controller->GetExperimentManager()) {
        GetExperimentManager().ExperimentsReadyEvent.UnsubscribeAll(this);
    }
}

void LoadLevel::OnExperimentsReady() {
    ExperimentManager& experiments = GetExperimentManager();
    experiments.ExperimentsReadyEvent.UnsubscribeAll(this);
    // The log-in that Begin starts can lead to a download of new balance data. This subscription
    // and the one to readyEvent must therefore both stand before Begin is called.
    DynamicDescriptionManager::Instance()->balanceDataUpdateStartedEvent.Subscribe(
        this, &LoadLevel::OnBalanceDataUpdateStartedEvent);
    if (!experiments.ExperimentsApplied()) {
        // The log-in already carries the segments.
        experiments.UpdateSegmentsNode(DescriptionDatabase::FindDescriptions<ExperimentDescription>());
    }
    UserManager::Instance()->readyEvent.Subscribe(this, &LoadLevel::OnUserManagerReady);
    UserManager::Instance()->Begin();
}

// Shows the progress of the first download only, since the subscription ends here.
void LoadLevel::OnBalanceDataUpdateStartedEvent(HttpCall* download) {
    DynamicDescriptionManager::Instance()->balanceDataUpdateStartedEvent.UnsubscribeAll(this);
    progressBar->SetVisible(true);
    StartTask(ShowDownloadProgress(download));
}

// Polls the download once a frame. The handle is a parameter by value, so the coroutine keeps its
// own copy while it is suspended.
Task LoadLevel::ShowDownloadProgress(Ptr<HttpCall> download) {
    while (!download->IsDone()) {
        progressBar->SetProgress(download->Progress(), true);
        co_await NextFrame();
    }
}

void LoadLevel::OnUserManagerReady() {
    // Needed when no download came, for then the handler has not unsubscribed itself.
    DynamicDescriptionManager::Instance()->balanceDataUpdateStartedEvent.UnsubscribeAll(this);
    UserManager::Instance()->readyEvent.UnsubscribeAll(this);
    if (!GetExperimentManager().ExperimentsApplied()) {
        // The background initialization is stopped before the experiments are applied and started
        // again afterwards, so that the two do not work on the descriptions at the same time.
        DescriptionDatabase::Instance().StopInitializationAsync();
        GetExperimentManager().ApplyExperiments();
        LoadingOptimizer::TryInitializeDescriptionsAsync();
    }
    // The stopwatch has run since OnStarted, so this time covers the log-in as well as the
    // experiments.
    AnalyticsEventUtils::SendLoadTimeEvent(AnalyticsEventName::appLoadExperiments, experimentsStopwatch.Seconds());

    if (HasAssetBundlesToLoad()) {
        assetBundleLoader->CompletedEvent.Subscribe(this, &LoadLevel::OnAssetBundleLoaderCompletedEvent);
        assetBundleLoader->StartLoading();
    } else {
        LoadGameForLocalPlayer();
    }
}

// With three bundles for this platform and two of them in the database, the answer is true; with
// none listed it is false, and the player is loaded at once.
bool LoadLevel::HasAssetBundlesToLoad() {
    return std::ranges::any_of(
        AssetBundlesDescription::Find()->GetAssetBundleDescriptionsForCurrentPlatform(),
        [](const AssetBundleDescription* bundle) { return !AssetBundleDatabase::ContainsAssetBundle(bundle->Name()); });
}

void LoadLevel::OnAssetBundleLoaderCompletedEvent() {
    assetBundleLoader->CompletedEvent.UnsubscribeAll(this);
    LoadGameForLocalPlayer();
}

void LoadLevel::LoadGameForLocalPlayer() {
    LoadingOptimizer::TryInitializeDescriptionsAsync();
    const Stopwatch stopwatch = Stopwatch::StartNew();
    AssignLocalPlayerData();
    AnalyticsEventUtils::SendLoadTimeEvent(AnalyticsEventName::appLoadSave, stopwatch.Seconds());
    // Without a player the pass stops here, and the main scene stays held back.
    if (MainController::GetLocalPlayer()) {
        LoadGame();
    }
}

void LoadLevel::AssignLocalPlayerData() {
    MainController::Instance()->LoadLocalPlayer();
    const LocalPlayer* player = MainController::GetLocalPlayer();
    // A player who is absent or has no id gives an empty text, and then no id is passed on.
    if (const std::string userId = player ? OptionalText(player->userId).value_or("") : ""; !userId.empty()) {
        AnalyticsManager::SetUserId(userId);
        if (AttributionManager* attribution = AttributionManager::Instance()) {
            attribution->SetUserId(userId);
        }
    }
}

void LoadLevel::LoadGameForStranger(LocalPlayerNode* saveData) {
    AssignStrangerData(saveData);
    if (MainController::GetCurrentlyViewedPlayer()) {
        LoadGame();
    }
}

void LoadLevel::AssignStrangerData(LocalPlayerNode* saveData) {
    if (MainController::Instance()->LoadFriendPlayer(saveData)) {
        UpdateCachedHelpRequestsCountForPlayer(*MainController::GetCurrentlyViewedPlayer());
    }
}

// Replaces the cached counts of a visited player with ones taken from the save just loaded. If the
// local player can help at 2 of 5 buildings and 3 order lines can have help, the entry gets 2 and
// 3. A player who is not in the cache is left out.
void LoadLevel::UpdateCachedHelpRequestsCountForPlayer(LocalPlayer& player) {
    FriendNode* cached = UserManager::Instance()->GetPlayerInfoCache()->GetPlayer(player.userId);
    if (!cached) {
        return;
    }
    const LocalPlayer& helper = *MainController::GetLocalPlayer();
    // Taken once, so that all buildings are judged at the same moment.
    const DateTime now = NowUtc();
    const auto buildings = player.FindItemComponents<FunctionalBuildingComponent>();
    cached->helpRequests = static_cast<int>(std::ranges::count_if(
        buildings, [&](const FunctionalBuildingComponent* building) { return building->CanBeHelped(now, helper); }));
    // Reset first, so that a player without a truck order ends with 0 and not with an old count.
    cached->shipHelpRequests = 0;
    if (const auto* truckOrder = player.FindItemWithType<FoodTruckOrderItem>()) {
        for (const FoodTruckOrderIngredient* line : truckOrder->OrderIngredients()) {
            cached->shipHelpRequests += line->CanHaveHelp() ? 1 : 0;
        }
    }
}

// Only gives leave: the main scene opens once the heavy resources are loaded too.
void LoadLevel::LoadGame() {
    LoadingOptimizer::Instance()->AllowSceneActivation();
}
