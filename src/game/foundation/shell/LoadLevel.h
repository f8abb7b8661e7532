#pragma once

#include "engine/base/Stopwatch.h"
#include "engine/scene/Component.h"

class AssetBundleLoader;
class AssetDownloadProgressBar;
class HttpCall;
class Label;
class LocalPlayer;
class LocalPlayerNode;
enum class VisitFriendSource;

/// One pass through the scene "loading": the experiments, the log-in, the asset bundles and the player, or else only
/// the player who is to be visited. It starts disabled, and the loader enables it once the game data are there.
class LoadLevel : public Component {
public:
    /// Reloads the game on another player's world.
    static void ReloadGameWithData(LocalPlayerNode* playerSaveData, VisitFriendSource friendSource);

    void DeclareFields(Fields& fields) override;
    void OnStarted() override;
    void OnDestroyed() override;

private:
    void OnExperimentsReady();
    void OnBalanceDataUpdateStartedEvent(HttpCall* download);
    Task ShowDownloadProgress(Ptr<HttpCall> download);
    void OnUserManagerReady();
    void OnAssetBundleLoaderCompletedEvent();

    static bool HasAssetBundlesToLoad();
    static void LoadGameForLocalPlayer();
    static void AssignLocalPlayerData();
    static void LoadGameForStranger(LocalPlayerNode* saveData);
    static void AssignStrangerData(LocalPlayerNode* saveData);
    static void UpdateCachedHelpRequestsCountForPlayer(LocalPlayer& player);
    static void LoadGame();

    Ref<AssetBundleLoader> assetBundleLoader;
    Ref<Label> loadingLabel;
    Ref<AssetDownloadProgressBar> progressBar;
    Stopwatch experimentsStopwatch;
};
