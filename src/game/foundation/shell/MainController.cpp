/*
 * Runs the application's root object: it keeps the one controller of a run, holds the local and
 * the viewed player, and turns pause, resume and quit into saves, session calls and reloads.
 * OnCreated registers the instance, then runs StartUp or makes the small set for tools. Saves go
 * through SaveGame, which waits for the end of the frame, or SaveGameNow, which writes at once;
 * disableSave and the scene "loading" hold back all but the preferences. Names enter scenesLoading
 * when a load is requested and leave it in OnSceneLoaded.
 */
#include "game/foundation/shell/MainController.h"

#include "engine/base/Clock.h"
#include "engine/base/PerRun.h"
#include "engine/render/Camera.h"
#include "engine/scene/Frame.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Scenes.h"
#include "engine/templates/Fields.h"
#include "engine/widgets/InterfaceRoot.h"
#include "game/accounts/platforms/SocialPlatformManager.h"
#include "game/analytics/dimensions/CustomDimensionDescription.h"
#include "game/analytics/providers/AnalyticsManager.h"
#include "game/analytics/suite/AnalyticsSuite.h"
#include "game/foundation/assets/SceneObjectDatabase.h"
#include "game/foundation/diagnostics/ICrashManager.h"
#include "game/foundation/localisation/LocalizationUtils.h"
#include "game/foundation/settings/Prefs.h"
#include "game/foundation/shell/GameConstants.h"
#include "game/foundation/time/DateTimeManager.h"
#include "game/items/LocalPlayer.h"
#include "game/items/UniqueIdCreator.h"
#include "game/server/ServerSettings.h"
#include "game/server/records/LocalPlayerNode.h"
#include "game/server/requests/ServerManager.h"
#include "game/server/saves/GameSerializer.h"
#include "game/server/storage/DataStorage.h"
#include "game/world/cameras/CameraUtils.h"

namespace {

struct ControllerState {
    Ref<MainController> instance;
    int uiLayer = Layers::Named(InterfaceRoot::kLayerName);
};

}  // namespace

MainController* MainController::Instance() {
    return PerRun<ControllerState>().instance;
}

// The object is inactive while the component is added, so skipsStartUp is set before OnCreated
// reads it. If a controller exists already, OnCreated destroys the new one and the result is the
// existing one.
MainController* MainController::CreateWithoutStartUp() {
    SceneObject* object = SceneObject::Create("MainController");
    object->SetActive(false);
    object->Add<MainController>()->skipsStartUp = true;
    object->SetActive(true);
    return Instance();
}

LocalPlayer* MainController::GetLocalPlayer() {
    const MainController* controller = Instance();
    return controller ? controller->localPlayer.Get() : nullptr;
}

LocalPlayer* MainController::GetCurrentlyViewedPlayer() {
    const MainController* controller = Instance();
    return controller ? controller->currentlyViewedPlayer.Get() : nullptr;
}

// Without a controller both players are null, which counts as not visiting.
bool MainController::IsVisitingFriend() {
    return GetLocalPlayer() != GetCurrentlyViewedPlayer();
}

// Tools may run with no controller at all; then only the frame loop can tell that the end is near.
bool MainController::IsPlaying() {
    const MainController* controller = Instance();
    return controller ? !controller->quit && !controller->IsLoadingLevel() : !FrameLoop::IsQuitting();
}

bool MainController::IsLoading() {
    return Scenes::CurrentName() == CoreConstants::LOADING_SCENE_NAME;
}

int MainController::GetLaunchCount() {
    return Prefs::GetInt(BasePrefName::GameLaunchCount);
}

// CountLaunch raises the count from 0 to 1 during the first start, so both values mean the first
// launch.
bool MainController::IsFirstLaunch() {
    return GetLaunchCount() <= 1;
}

ICrashManager* MainController::GetCrashManager() {
    const MainController* controller = Instance();
    return controller ? controller->crashManager.Get() : nullptr;
}

void MainController::LogAction(std::string_view text) {
    if (ICrashManager* reporter = GetCrashManager()) {
        reporter->LogAction(text);
    }
}

int MainController::GetUILayer() {
    return PerRun<ControllerState>().uiLayer;
}

Camera* MainController::GetUICamera() {
    return Utils::CameraUtils::GetCameraForLayer(GetUILayer());
}

// The layer changes even when there is no interface camera; only the position is then left as it
// was.
void MainController::MoveToViewport(SceneObject* object, Vec2 viewportPosition) {
    object->SetLayerOfTree(GetUILayer());
    if (const Camera* camera = GetUICamera()) {
        object->SetPosition(camera->ViewportToWorld({viewportPosition, 0}));
    }
}

void MainController::SetLocalPlayer(Ptr<LocalPlayer> player) {
    localPlayer = player;
    currentlyViewedPlayer = player;
}

void MainController::LoadLocalPlayer() {
    UniqueIdCreator::Reset();
    const Ref<DateTimeManager> clock = DateTimeManager::Instance();
    // The previous player's offset must not colour the clock while the new record is read. It
    // stays 0 if no player comes out.
    clock->SetTimeOffset(0);
    // A plain reload in a friend's world also leads home.
    disableSave = false;
    SetLocalPlayer(gameSerializer->ReadGameSave(*gameDataStorage, true, *localDataStorage, dateTimeProvider));
    if (localPlayer) {
        localPlayer->SetIsLocal(true);
        clock->SetTimeOffset(localPlayer->TimeOffset());
    }
    ReportViewedPlayer();
}

// The local player is kept throughout. On a failed read the viewed player is already null when
// this returns false.
bool MainController::LoadFriendPlayer(LocalPlayerNode* userSaveData) {
    currentlyViewedPlayer = gameSerializer->ReadGameSave(Ptr<LocalPlayerNode>(userSaveData), false, dateTimeProvider);
    if (!currentlyViewedPlayer) {
        return false;
    }
    currentlyViewedPlayer->SetIsLocal(false);
    ReportViewedPlayer();
    return true;
}

void MainController::ReportViewedPlayer() {
    if (crashManager && currentlyViewedPlayer) {
        crashManager->SetUserMetadata("viewed_player", currentlyViewedPlayer->ParseObjectId());
    }
}

// The old suite is unsubscribed first, so setting the same suite twice leaves one subscription.
// Null just detaches.
void MainController::SetAnalyticsSuite(Ptr<AnalyticsSuite> value) {
    if (analyticsSuite) {
        analyticsSuite->NewSessionEvent.Unsubscribe(this, &MainController::OnNewSessionEvent);
    }
    analyticsSuite = value;
    if (analyticsSuite) {
        analyticsSuite->NewSessionEvent.Subscribe(this, &MainController::OnNewSessionEvent);
    }
}

void MainController::OnNewSessionEvent(const std::string& sessionId) {
    if (crashManager) {
        crashManager->SetSessionId(sessionId);
    }
}

// A set holds the names: asking twice for the same scene leaves one entry, which a single
// OnSceneLoaded removes.
void MainController::AddSceneLoading(std::string_view sceneName) {
    scenesLoading.emplace(sceneName);
}

void MainController::LoadSceneAsync(std::string_view sceneName) {
    Scenes::LoadInBackground(sceneName);
    AddSceneLoading(sceneName);
}

void MainController::ReloadGame() {
    // The name goes in before the load begins, so that OnSceneLoaded finds it even if the scene
    // comes up within the call.
    AddSceneLoading(CoreConstants::LOADING_SCENE_NAME);
    Scenes::Load(CoreConstants::LOADING_SCENE_NAME);
}

void MainController::OnSceneLoaded(const std::string& sceneName) {
    scenesLoading.erase(sceneName);
}

// This looks at the current scene, not at scenesLoading: a scene loading in the background does
// not prevent a save.
bool MainController::CanSaveGame() const {
    return !disableSave && !IsLoading();
}

void MainController::SaveGame() {
    // A task that is already waiting serves the later calls of the same frame too.
    if (CanSaveGame() && !saveTask) {
        saveTask = StartTask(SaveAtEndOfFrame());
    }
}

Task MainController::SaveAtEndOfFrame() {
    co_await EndOfFrame();
    // CanSaveGame was checked when the task was started. Forcing here lets the save go through
    // even if disableSave has been set since, as PrepareForFriendLoad does.
    SaveGameNow(true);
}

// When saving is not allowed, the custom dimensions, lastSaveTime and a waiting task are left
// alone, and only the preferences are written.
void MainController::SaveGameNow(bool forceSave) {
    if (forceSave || CanSaveGame()) {
        SaveCustomDimensions();
        lastSaveTime = NowUtc();
        saveTask.Stop();
    }
    Prefs::Flush(localDataStorage);
}

void MainController::SaveCustomDimensions() {
    if (localPlayer) {
        CustomDimensionDatabase::Instance().SaveCustomDimensions();
    }
}

// The flag needs lifting only while SaveGame checks it, since the task it starts does not check
// again. The scene "loading" still prevents the save.
void MainController::ForceSaveGame() {
    const bool wasDisabled = std::exchange(disableSave, false);
    SaveGame();
    disableSave = wasDisabled;
}

void MainController::PrepareForFriendLoad() {
    // The save must be requested before saving is disabled, or CanSaveGame would turn it down.
    SaveGame();
    disableSave = true;
}

void MainController::CancelPrepareForFriendLoad() {
    disableSave = false;
}

void MainController::RestoreLocalGame() {
    ReloadGame();
    disableSave = false;
}

// Does nothing without a game storage. The stored preferences go before ReloadPrefs, so that the
// old values are not read back in, and the game then starts over from "loading".
void MainController::DeleteSave() {
    if (!gameDataStorage) {
        return;
    }
    Prefs::DeleteFromStorage(localDataStorage);
    gameSerializer->DeleteGameSave(*gameDataStorage, *localDataStorage);
    gameDataStorage->Flush();
    ReloadPrefs();
    ReloadGame();
}

void MainController::ReloadPrefs() {
    Prefs::Reset();
    LoadPrefs();
}

// Needs both a serializer and a local player; neither is checked.
std::string MainController::GetGameSave() const {
    return gameSerializer->GetGameSave(*localPlayer, GameConstants::GLOBAL_SERIALIZER_VERSION);
}

void MainController::Quit() {
    OnQuitting();
    FrameLoop::RequestQuit();
}

// Quit and OnQuit both lead here, and Quit may be followed by OnQuit. The exchange lets only the
// first call save and end the session.
void MainController::OnQuitting() {
    if (std::exchange(quit, true)) {
        return;
    }
    // There may be no end of this frame to wait for.
    SaveGameNow(false);
    AnalyticsManager::EndSession();
}

void MainController::DeclareFields(Fields& fields) {
    fields.Add("targetFrameRate", targetFrameRate);
    fields.Add("iosTargetFrameRate", iosTargetFrameRate);
    fields.Add("iosLowEndTargetFrameRate", iosLowEndTargetFrameRate);
    fields.Add("androidTargetFrameRate", androidTargetFrameRate);
    fields.Add("defaultFixedDeltaTime", defaultFixedDeltaTime);
    fields.Add("isLowEnd", isLowEnd);
    fields.Add("disableGameReloadOnResume", disableGameReloadOnResume);
    fields.Add("defaultOnPrefs", defaultOnPrefs);
    fields.Add("fonts", fonts);
}

void MainController::OnCreated() {
    // A scene that brings its own controller meets the one that has survived; the newcomer goes
    // before it subscribes to anything.
    if (Instance()) {
        DestroyNow(Object());
        return;
    }
    Object()->SetParent(nullptr);
    Scenes::KeepAcrossScenes(Object());
    PerRun<ControllerState>().instance = this;
    Scenes::LoadedEvent().Subscribe(this, &MainController::OnSceneLoaded);
    // CreateWithoutStartUp ends here, with no game storage, serializer or preferences loaded.
    if (skipsStartUp) {
        CreatePlatform();
        localDataStorage = DataStorage::CreateLocalDataStorage();
        dateTimeProvider = Object()->Add<DateTimeManager>();
        return;
    }
    StartUp();
}

void MainController::OnDestroyed() {
    Scenes::LoadedEvent().Unsubscribe(this, &MainController::OnSceneLoaded);
}

void MainController::OnPauseChanged(bool paused) {
    isPaused = paused;
    if (paused) {
        OnPaused();
    } else if (Frame::Number() >= 1) {
        OnResumed();
    }
}

void MainController::OnPaused() {
    lastPauseTime = Clock::LocalNow();
    // Set before SaveGameNow, whose flush then writes it in the same pass.
    Prefs::SetValue(BasePrefName::LastBackgroundTime, NowUtc());
    SaveGameNow(false);
    // While "loading" is up, the database is left as it is.
    if (!IsLoading()) {
        SceneObjectDatabase::Instance()->UnloadAll();
    }
    AnalyticsManager::PauseSession();
    if (analyticsSuite) {
        analyticsSuite->OnApplicationPause();
    }
}

void MainController::OnResumed() {
    // The clock is invalidated first, before anything below can ask it for the time.
    DateTimeManager::Instance()->Invalidate();
    if (ShouldReloadGame()) {
        // What is still unsent travels with the next log-in, and must not also go out under the old session.
        if (ServerManager* server = ServerManager::Instance()) {
            server->FlushAndClearQueues();
        }
        ReloadGame();
    }
    if (socialPlatformManager) {
        socialPlatformManager->ReAuthenticate();
    }
    AnalyticsManager::ResumeSession();
    if (analyticsSuite) {
        analyticsSuite->OnApplicationResume();
    }
}

// Zero ticks mean that there has been no pause yet. With a setting of 10 minutes, a pause of 12
// reloads the game and one of 8 does not; exactly 10 reloads.
bool MainController::ShouldReloadGame() const {
    if (disableGameReloadOnResume || lastPauseTime.Ticks() == 0) {
        return false;
    }
    return (Clock::LocalNow() - lastPauseTime).TotalMinutes() >= ServerSettings().minutesPausedBeforeGameReload;
}

void MainController::OnQuit() {
    OnQuitting();
    Utils::LocalizationUtils::ResetFonts();
}
