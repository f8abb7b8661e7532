/*
 * Keeps one instance across scenes and leads the start from the first preloading to the playable
 * town. Both scenes are loaded in the background and held back until what they need is ready. The
 * arrival of the loading scene starts StartLoading, which waits for the balance data, requests the
 * main scene and enables the LoadLevel; that calls AllowSceneActivation when the player is loaded.
 * The balance data and heavy resources are loaded in the first pass only, and later passes reuse
 * them.
 */
#include "game/foundation/shell/LoadingOptimizer.h"

#include "engine/base/Log.h"
#include "engine/base/Preferences.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"
#include "engine/text/TextTable.h"
#include "game/analytics/AnalyticsEventUtils.h"
#include "game/analytics/measuring/AppLaunchAnalyticsEvent.h"
#include "game/foundation/assets/LoadableObjectDatabase.h"
#include "game/foundation/assets/SceneObjectDatabase.h"
#include "game/foundation/localisation/LocalizationDescription.h"
#include "game/foundation/localisation/LocalizationUtils.h"
#include "game/foundation/platform/BasePlatform.h"
#include "game/foundation/shell/BalanceDataParser.h"
#include "game/foundation/shell/GameConstants.h"
#include "game/foundation/shell/MainController.h"
#include "game/foundation/shell/SceneActivators.h"
#include "game/foundation/shell/menus/UnhandledExceptionDialogMenu.h"
#include "game/gamedata/balance/DynamicDescriptionManager.h"
#include "game/gamedata/descriptions/DescriptionDatabase.h"
#include "game/production/products/ProductItemDescription.h"
#include "game/server/storage/DataStorage.h"
#include "game/world/catalogue/ShopItemDescription.h"

using AnalyticsEventUtils::SendLoadTimeEvent;

void LoadingOptimizer::OnCreated() {
    // A second copy removes itself before it registers or subscribes, so scene events are handled
    // once.
    if (Instance()) {
        DestroyNow(Object());
        return;
    }
    Scenes::KeepAcrossScenes(Object());
    RegisterInstance();
    Scenes::LoadedEvent().Subscribe(this, &LoadingOptimizer::OnSceneLoaded);
}

void LoadingOptimizer::OnStarted() {
    if (MainController::IsLoading()) {
        StartTask(StartLoading());
    }
}

void LoadingOptimizer::OnDestroyed() {
    // The parsing thread works on the parser and the balance manager, so it must end before the
    // teardown goes on.
    if (balanceDataParser) {
        balanceDataParser->Wait();
    }
    Scenes::LoadedEvent().Unsubscribe(this, &LoadingOptimizer::OnSceneLoaded);
    // A copy turned away in OnCreated must not remove the real instance.
    if (Instance() == this) {
        RemoveInstance();
    }
}

void LoadingOptimizer::TryInitializeDescriptionsAsync() {
    DescriptionDatabase::Instance().TryInitializeDescriptionsAsync(
        {IsDescriptionOf<ProductItemDescription>, IsDescriptionOf<ShopItemDescription>});
}

// Also true while there is no parser yet, which is why StartLoading waits for the preloading as
// well.
bool LoadingOptimizer::IsBalanceDataParsed() const {
    return !balanceDataParser || balanceDataParser->IsDone();
}

// Tells a main scene opened through the current request from one that is still held back or came
// without a request.
bool LoadingOptimizer::AllowMainSceneActivation() const {
    return mainSceneLoadingRequest && mainSceneLoadingRequest->IsActivationAllowed();
}

void LoadingOptimizer::StartPreloadingAndLoadLoadingScene() {
    Object()->GetOrAdd<AppLaunchAnalyticsEvent>()->StartPreSplashScreenStopwatch();
    loadingSceneLoadingRequest = Scenes::LoadInBackground(CoreConstants::LOADING_SCENE_NAME, false);
    preloading = StartTask(StartPreloading());
}

Task LoadingOptimizer::StartPreloading() {
    if (balanceDataParser) {
        co_return;
    }
    const Ref<DynamicDescriptionManager> balance = DynamicDescriptionManager::Instance();
    localDataStorage = DataStorage::CreateLocalDataStorage();
    balance->SetDataStorage(localDataStorage);
    // The storage must be set before the data of an older version can be deleted, and both must be
    // done before the parser is made, because its constructor reads the text.
    balance->DeleteStorageOnNewVersion();
    balanceDataLoadingStopwatch = Stopwatch::StartNew();
    balanceDataParser = Make<BalanceDataParser>(*balance);

    co_await PreloadLocalization();
    // Not awaited: the loading scene may open while this goes on, and areHeavyResourcesLoaded
    // reports its end.
    StartTask(PreloadHeavyResources());
    // There is no request when StartLoading began the preloading, since that runs with the loading
    // scene already open.
    if (loadingSceneLoadingRequest) {
        loadingSceneLoadingRequest->AllowActivation();
    }
}

// Waits only for the languages, not for the whole parse. The second condition ends the wait when
// parsing fails before there are any.
Task LoadingOptimizer::PreloadLocalization() {
    // Never looking in the frame that started the thread keeps a replay exact.
    do {
        co_await NextFrame();
    } while (!balanceDataParser->HasLanguages() && !IsBalanceDataParsed());
    TextTable::Preload(GetCurrentLanguage());
}

// Matches the platform's language code against the parsed languages on a first launch. On later
// launches, or without a code, languages or a match, the text table's own language is used.
std::string LoadingOptimizer::GetCurrentLanguage() const {
    // The launch count is not read yet, but the controller stores a language at every launch.
    const bool isFirstLaunch = !Preferences::Has(TextTable::kPreference);
    const std::optional<std::string> code = BasePlatform::GetPlatform()->GetCurrentLanguage();
    if (isFirstLaunch && code && balanceDataParser->HasLanguages()) {
        const LocalizationDescription* match =
            Utils::LocalizationUtils::FindMatchingLocalizationDescriptionFromLangCode(balanceDataParser->Languages(),
                                                                                      *code);
        if (match) {
            return match->langId;
        }
    }
    return TextTable::Language();
}

Task LoadingOptimizer::PreloadHeavyResources() {
    co_await NextFrame();
    for (const char* path : heavySceneObjectResourcePaths) {
        SceneObjectDatabase::Instance()->GetSceneObject(path);
    }
    for (const char* path : heavyAnimatorResourcePaths) {
        AnimationControllerDatabase::Instance()->GetObject(path);
    }
    // Never reset, so later passes do not wait for it.
    areHeavyResourcesLoaded = true;
}

void LoadingOptimizer::OnSceneLoaded(const std::string& sceneName) {
    if (sceneName == CoreConstants::LOADING_SCENE_NAME) {
        // Must come first, because StartLoading works through the activator of the newly loaded
        // scene.
        FindLoadingSceneActivator();
        isLoadingMainScene = false;
        StartTask(StartLoading());
    } else if (sceneName == GameConstants::MAIN_SCENE_NAME && AllowMainSceneActivation()) {
        SendLoadTimeEvent(AnalyticsEventName::appLoadScene, sceneStopwatch.Seconds());
        mainSceneLoadingRequest = nullptr;
        StartTask(SendLoadStartMethodsEvent());
    }
}

void LoadingOptimizer::FindLoadingSceneActivator() {
    for (const SceneObject* root : RootObjects()) {
        if (LoadingSceneActivator* activator = root->Get<LoadingSceneActivator>()) {
            loadingSceneActivator = activator;
            return;
        }
    }
}

Task LoadingOptimizer::StartLoading() {
    // OnStarted and OnSceneLoaded can both ask for this pass. If the scene event came first, the
    // flag is set and the call from OnStarted ends here.
    if (std::exchange(isLoadingMainScene, true)) {
        co_return;
    }
    co_await NextFrame();
    Object()->GetOrAdd<AppLaunchAnalyticsEvent>()->RecordPreSplashTime();
    if (!balanceDataParser) {
        preloading = StartTask(StartPreloading());
    }
    // Holds a value in the first pass only, as it is emptied below; a later pass skips the wait
    // and the error check.
    if (balanceDataLoadingStopwatch) {
        co_await Until([this] { return !preloading && IsBalanceDataParsed(); });
        if (const std::string& error = balanceDataParser->Error(); !error.empty()) {
            Log::Failure("The game data cannot be read: {}", error);
            UnhandledExceptionDialogMenu::Create(error, "");
            // The pass ends before the main scene is requested, leaving only the dialog.
            co_return;
        }
        balanceDataLoadingStopwatch->Stop();
        TryInitializeDescriptionsAsync();
    }
    // The main scene must be requested before the LoadLevel is enabled, which may soon ask for its
    // activation.
    PreloadMainScene();
    if (!MainController::Instance()) {
        ActivateMainController();
    }
    if (const std::optional<Stopwatch> firstPass = std::exchange(balanceDataLoadingStopwatch, std::nullopt)) {
        SendLoadTimeEvent(AnalyticsEventName::appLoadBalanceData, firstPass->Seconds());
    }
    loadingSceneActivator->ActivateLocalizedUI();
    loadingSceneActivator->ActivateLoadLevel();
}

void LoadingOptimizer::PreloadMainScene() {
    mainSceneLoadingRequest = Scenes::LoadInBackground(GameConstants::MAIN_SCENE_NAME, false);
    // In the first pass the controller is not active yet, so Instance gives null and the one in
    // the loading scene is told instead.
    MainController* controller = MainController::Instance();
    (controller ? controller : loadingSceneActivator->GetMainController())
        ->AddSceneLoading(GameConstants::MAIN_SCENE_NAME);
}

void LoadingOptimizer::ActivateMainController() {
    // Handed over before the activation, so that the controller has the storage when it starts.
    loadingSceneActivator->GetMainController()->SetLocalDataStorage(localDataStorage);
    loadingSceneActivator->ActivateMainSceneObject();
}

void LoadingOptimizer::AllowSceneActivation() {
    // Started before the wait for the heavy resources, so the reported scene time includes that
    // wait.
    sceneStopwatch = Stopwatch::StartNew();
    StartTask(ActivateMainSceneWhenReady());
}

Task LoadingOptimizer::ActivateMainSceneWhenReady() {
    co_await Until([this] { return areHeavyResourcesLoaded; });
    mainSceneLoadingRequest->AllowActivation();
}

// Started as the main scene arrives and measured one frame later, so the time covers the
// components' start methods. Only then is GameLoadedEvent fired.
Task LoadingOptimizer::SendLoadStartMethodsEvent() {
    const Stopwatch stopwatch = Stopwatch::StartNew();
    co_await NextFrame();
    SendLoadTimeEvent(AnalyticsEventName::appLoadStartMethods, stopwatch.Seconds());
    isLoadingMainScene = false;
    GameLoadedEvent.Fire();
    // Once the town has been on the screen, for whoever times the start.
    co_await NextFrame();
    Log::Info("The town is ready to play");
}
