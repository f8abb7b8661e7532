#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Event.h"
#include "engine/base/Stopwatch.h"
#include "game/foundation/utils/SingletonBehaviour.h"

class BalanceDataParser;
class DataStorage;
class LoadingSceneActivator;
class MainController;
class SceneLoad;

/// The loader. It outlives every scene and leads from the bootstrap scene through "loading" to "main", doing the slow
/// steps of a cold start side by side.
class LoadingOptimizer : public Utils::SingletonBehaviour<LoadingOptimizer> {
public:
    static constexpr std::array heavyAnimatorResourcePaths = {
        "Actors/Controllers/AvatarMaleController", "Actors/Controllers/ChefChallengeController",
        "Actors/Controllers/NeighbourController", "Actors/Controllers/PrizeTentController"};
    static constexpr std::array heavySceneObjectResourcePaths = {"worlds/world", "UI/Menu/CreateAvatarMenu"};

    /// Starts the description thread, with what the world needs first.
    static void TryInitializeDescriptionsAsync();

    void StartPreloadingAndLoadLoadingScene();
    /// The player is built: "main" may come up as soon as the heavy resources are in.
    void AllowSceneActivation();
    bool AllowMainSceneActivation() const;
    /// While this is false, the descriptions belong to the parse thread.
    bool IsBalanceDataParsed() const;
    /// From the start of a pass until the frame after "main" has come up.
    bool IsLoadingMainScene() const { return isLoadingMainScene; }

    void OnCreated() override;
    void OnStarted() override;
    void OnDestroyed() override;

    /// "main" is up and its components have started.
    Event<> GameLoadedEvent;

private:
    Task StartPreloading();
    Task PreloadLocalization();
    Task PreloadHeavyResources();
    std::string GetCurrentLanguage() const;

    void OnSceneLoaded(const std::string& sceneName);
    void FindLoadingSceneActivator();
    Task StartLoading();
    void PreloadMainScene();
    void ActivateMainController();
    Task ActivateMainSceneWhenReady();
    Task SendLoadStartMethodsEvent();

    Ref<LoadingSceneActivator> loadingSceneActivator;
    Ptr<DataStorage> localDataStorage;
    Ptr<BalanceDataParser> balanceDataParser;
    TaskHandle preloading;
    Ptr<SceneLoad> loadingSceneLoadingRequest;
    Ptr<SceneLoad> mainSceneLoadingRequest;
    /// There only during the first pass.
    std::optional<Stopwatch> balanceDataLoadingStopwatch;
    Stopwatch sceneStopwatch;
    bool areHeavyResourcesLoaded = false;
    bool isLoadingMainScene = false;
};
