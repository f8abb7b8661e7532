#include "game/foundation/shell/MainController.h"

#include "engine/base/PerRun.h"
#include "engine/render/Camera.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Scenes.h"
#include "engine/templates/Fields.h"
#include "engine/widgets/InterfaceRoot.h"
#include "game/foundation/diagnostics/ICrashManager.h"
#include "game/foundation/localisation/LocalizationUtils.h"
#include "game/foundation/platform/BasePlatform.h"
#include "game/foundation/settings/Prefs.h"
#include "game/foundation/shell/GameConstants.h"
#include "game/foundation/time/DateTimeManager.h"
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

bool MainController::IsVisitingFriend() {
    return GetLocalPlayer() != GetCurrentlyViewedPlayer();
}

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

void MainController::AddSceneLoading(std::string_view sceneName) {
    scenesLoading.emplace(sceneName);
}

void MainController::LoadSceneAsync(std::string_view sceneName) {
    Scenes::LoadInBackground(sceneName);
    AddSceneLoading(sceneName);
}

void MainController::ReloadGame() {
    AddSceneLoading(CoreConstants::LOADING_SCENE_NAME);
    Scenes::Load(CoreConstants::LOADING_SCENE_NAME);
}

void MainController::OnSceneLoaded(const std::string& sceneName) {
    scenesLoading.erase(sceneName);
}

bool MainController::CanSaveGame() const {
    return !disableSave && !IsLoading();
}

void MainController::SaveGame() {
    if (CanSaveGame() && !saveTask) {
        saveTask = StartTask(SaveAtEndOfFrame());
    }
}

Task MainController::SaveAtEndOfFrame() {
    co_await EndOfFrame();
    SaveGameNow(true);
}

void MainController::SaveGameNow(bool forceSave) {
    if (forceSave || CanSaveGame()) {
        // TODO(analytics): store the custom dimensions.
        lastSaveTime = NowUtc();
        saveTask.Stop();
    }
    Prefs::Flush(localDataStorage);
}

void MainController::ForceSaveGame() {
    const bool wasDisabled = std::exchange(disableSave, false);
    SaveGame();
    disableSave = wasDisabled;
}

void MainController::PrepareForFriendLoad() {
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

void MainController::Quit() {
    OnQuitting();
    FrameLoop::RequestQuit();
}

void MainController::OnQuitting() {
    if (std::exchange(quit, true)) {
        return;
    }
    // There may be no end of this frame to wait for.
    SaveGameNow(false);
    // TODO(analytics): end the session of every provider.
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
    if (Instance()) {
        DestroyNow(Object());
        return;
    }
    Object()->SetParent(nullptr);
    Scenes::KeepAcrossScenes(Object());
    PerRun<ControllerState>().instance = this;
    Scenes::LoadedEvent().Subscribe(this, &MainController::OnSceneLoaded);
    if (skipsStartUp) {
        CreatePlatform();
        localDataStorage = DataStorage::CreateLocalDataStorage();
        dateTimeProvider = Object()->Add<DateTimeManager>();
        return;
    }
    // TODO(foundation): StartUp().
}

void MainController::CreatePlatform() {
    platform = BasePlatform::GetPlatform();
    platform->appID.ids = {{AppStoreIDType::ITUNES_APPLE_ID, GameConstants::ITUNE_APP_ID.Get()},
                           {AppStoreIDType::GOOGLE_PLAY, GameConstants::APP_PACKAGE_NAME.Get()},
                           {AppStoreIDType::WP8_APP_ID, GameConstants::WP8_APP_ID.Get()}};
}

void MainController::OnDestroyed() {
    Scenes::LoadedEvent().Unsubscribe(this, &MainController::OnSceneLoaded);
}

void MainController::OnPauseChanged(bool paused) {
    isPaused = paused;
    // TODO(foundation): OnPaused() and OnResumed().
}

void MainController::OnQuit() {
    OnQuitting();
    Utils::LocalizationUtils::ResetFonts();
}
