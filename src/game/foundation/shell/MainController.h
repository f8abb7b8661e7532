#pragma once

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/DateTime.h"
#include "engine/base/Event.h"
#include "engine/base/Math.h"
#include "engine/scene/Component.h"

class AnalyticsSuite;
class AppleSignInSocialPlatformManager;
class BasePlatform;
class Camera;
class DataStorage;
class ExperimentManager;
class FacebookSocialPlatformManager;
class GameSerializer;
class ICrashManager;
class IDateTimeProvider;
class IServerAccessService;
class LocalPlayer;
class LocalPlayerNode;
class PushNotificationService;
class SocialPlatformManager;

/// The application's root. It owns what outlives every scene, decides when the preferences are written, and reloads
/// the game. Its static functions may be called while there is no controller.
class MainController : public Component {
public:
    /// Null until the first controller is created.
    static MainController* Instance();
    /// A controller with the platform, the clock and a local storage, and nothing else of the start-up: for tools and
    /// tests, which then hand it a player with SetLocalPlayer.
    static MainController* CreateWithoutStartUp();

    /// The signed-in player, or null.
    static LocalPlayer* GetLocalPlayer();
    /// The player whose world is shown, or null.
    static LocalPlayer* GetCurrentlyViewedPlayer();
    static bool IsVisitingFriend();
    /// False while the game quits or a scene loads, when clean-up work can be skipped.
    static bool IsPlaying();
    /// Whether the scene "loading" is up.
    static bool IsLoading();
    static int GetLaunchCount();
    static bool IsFirstLaunch();

    /// May be null.
    static ICrashManager* GetCrashManager();
    /// Leaves a breadcrumb with the crash reporter, if there is one.
    static void LogAction(std::string_view text);

    static int GetUILayer();
    static Camera* GetUICamera();
    /// Puts the object's tree on the interface's layer, at that point of the interface's camera.
    static void MoveToViewport(SceneObject* object, Vec2 viewportPosition);

    // Players.

    /// Also makes it the viewed player.
    void SetLocalPlayer(Ptr<LocalPlayer> player);
    void SetCurrentlyViewedPlayer(Ptr<LocalPlayer> player) { currentlyViewedPlayer = player; }
    /// Builds the local player from the game data storage. There is none afterwards when the record is unreadable.
    void LoadLocalPlayer();
    bool LoadFriendPlayer(LocalPlayerNode* userSaveData);

    // Services. Each is null until the start-up has made it.

    BasePlatform* GetPlatform() const { return platform; }
    IDateTimeProvider* GetDateTimeProvider() const { return dateTimeProvider; }
    DataStorage* GetLocalDataStorage() const { return localDataStorage; }
    void SetLocalDataStorage(Ptr<DataStorage> value) { localDataStorage = value; }
    DataStorage* GetGameDataStorage() const { return gameDataStorage; }
    void SetGameDataStorage(Ptr<DataStorage> value) { gameDataStorage = value; }
    GameSerializer* GetGameSerializer() const { return gameSerializer; }
    void SetGameSerializer(Ptr<GameSerializer> value) { gameSerializer = value; }
    void SetCrashManager(Ref<ICrashManager> value) { crashManager = value; }
    IServerAccessService* GetServerAccessService() const { return serverAccessService; }
    void SetServerAccessService(Ptr<IServerAccessService> value) { serverAccessService = value; }
    PushNotificationService* GetPushNotificationService() const { return pushNotificationService; }
    void SetPushNotificationService(Ptr<PushNotificationService> value) { pushNotificationService = value; }
    ExperimentManager* GetExperimentManager() const { return experimentManager; }
    void SetExperimentManager(Ptr<ExperimentManager> value) { experimentManager = value; }
    AnalyticsSuite* GetAnalyticsSuite() const { return analyticsSuite; }
    void SetAnalyticsSuite(Ptr<AnalyticsSuite> value);
    SocialPlatformManager* GetSocialPlatformManager() const { return socialPlatformManager; }
    void SetSocialPlatformManager(Ptr<SocialPlatformManager> value) { socialPlatformManager = value; }
    FacebookSocialPlatformManager* GetFacebookSocialPlatformManager() const { return facebookSocialPlatformManager; }
    void SetFacebookSocialPlatformManager(Ptr<FacebookSocialPlatformManager> value) {
        facebookSocialPlatformManager = value;
    }
    AppleSignInSocialPlatformManager* GetAppleSignInSocialPlatformManager() const {
        return appleSignInSocialPlatformManager;
    }
    /// The names of the fonts that a language may replace.
    const std::vector<std::string>& Fonts() const { return fonts; }

    // Scenes.

    bool IsLoadingLevel() const { return !scenesLoading.empty(); }
    void AddSceneLoading(std::string_view sceneName);
    void LoadSceneAsync(std::string_view sceneName);
    /// Starts over from the scene "loading".
    void ReloadGame();

    // Saving. The player's state lives on the server: a save stores the custom dimensions and the preferences.

    bool CanSaveGame() const;
    bool IsSaveDisabled() const { return disableSave; }
    void SetDisableSave(bool value) { disableSave = value; }
    DateTime LastSaveTime() const { return lastSaveTime; }
    /// Saves once at the end of the frame, however often it is called, when CanSaveGame.
    void SaveGame();
    /// Writes the preferences in every case.
    void SaveGameNow(bool forceSave);
    /// SaveGame, even while saving is disabled.
    void ForceSaveGame();
    void PrepareForFriendLoad();
    void CancelPrepareForFriendLoad();
    void RestoreLocalGame();
    void DeleteSave();
    void ReloadPrefs();
    /// The serializer's image of the local player.
    std::string GetGameSave() const;

    // The application.

    bool IsPaused() const { return isPaused; }
    bool HasQuit() const { return quit; }
    void Quit();

    void DeclareFields(Fields& fields) override;
    void OnCreated() override;
    void OnDestroyed() override;
    void OnPauseChanged(bool paused) override;
    void OnQuit() override;

    /// The controller had to load the balance data itself, for want of a loader.
    Event<> BalanceDataLoadedEvent;

private:
    void StartUp();
    void ApplyFrameRate();
    void CreatePlatform();
    void CreateDataStorages();
    void LoadBalanceDataWithoutLoader();
    void CreateGameSerializer();
    void LoadPrefs();
    void CountLaunch();
    void ChooseLanguage();
    void CreateSocialPlatformManagers();
    void AddStandardManagers();

    void OnSceneLoaded(const std::string& sceneName);
    void OnNewSessionEvent(const std::string& sessionId);
    void OnPaused();
    void OnResumed();
    void OnQuitting();
    bool ShouldReloadGame() const;
    void ReportViewedPlayer();
    void SaveCustomDimensions();
    Task SaveAtEndOfFrame();

    /// A negative rate leaves the engine's own.
    int targetFrameRate = -1;
    int iosTargetFrameRate = 60;
    int iosLowEndTargetFrameRate = 30;
    int androidTargetFrameRate = 30;
    float defaultFixedDeltaTime = 0.02f;
    bool isLowEnd = false;
    bool disableGameReloadOnResume = false;
    std::vector<std::string> defaultOnPrefs;
    std::vector<std::string> fonts;

    Ptr<BasePlatform> platform;
    Ptr<DataStorage> localDataStorage;
    Ptr<DataStorage> gameDataStorage;
    Ptr<GameSerializer> gameSerializer;
    Ptr<SocialPlatformManager> socialPlatformManager;
    Ptr<FacebookSocialPlatformManager> facebookSocialPlatformManager;
    Ptr<AppleSignInSocialPlatformManager> appleSignInSocialPlatformManager;
    Ptr<ExperimentManager> experimentManager;
    Ptr<AnalyticsSuite> analyticsSuite;
    Ptr<PushNotificationService> pushNotificationService;
    Ptr<IServerAccessService> serverAccessService;
    Ref<ICrashManager> crashManager;
    Ref<IDateTimeProvider> dateTimeProvider;

    Ptr<LocalPlayer> localPlayer;
    Ptr<LocalPlayer> currentlyViewedPlayer;

    bool skipsStartUp = false;
    bool quit = false;
    bool isPaused = false;
    bool disableSave = false;
    DateTime lastSaveTime;
    /// By the device's local clock.
    DateTime lastPauseTime;
    TaskHandle saveTask;
    std::set<std::string> scenesLoading;
};
