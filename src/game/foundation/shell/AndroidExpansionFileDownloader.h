#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"

/// The first step of the start-up. On Android it sees to it that the application's expansion file is there and can be
/// read; then, and at once on any other platform, it starts the loader.
class AndroidExpansionFileDownloader : public Component {
public:
    using Path = std::filesystem::path;

    static constexpr const char* Environment_MEDIA_MOUNTED = "mounted";
    static constexpr const char* OBB_PATH = "Android/obb";
    static constexpr const char* PERMISSION = "android.permission.WRITE_EXTERNAL_STORAGE";
    static constexpr const char* HAS_PERMISSION_RESULT_KEY = "HasPermissionResult";

    static bool ShouldLoadExpansionFile();
    /// None when the folder holds no such file.
    static std::optional<Path> GetMainOBBPath(const Path& expansionFilePath);
    static std::optional<Path> GetPatchOBBPath(const Path& expansionFilePath);
    static bool IsFileReadable(const Path& filePath);

    void DeclareFields(Fields& fields) override;
    void OnCreated() override;
    void OnStarted() override;
    void OnDestroyed() override;

private:
    static void LoadNextScene();
    /// None while the shared storage is not mounted.
    static std::optional<Path> GetExpansionFilePath();
    static void FetchOBB();

    Task StartLoadExpansionFile();
    Task FetchAndLoadExpansionFile();
    Task LoadExpansionFile();

    std::string ChooseLanguage() const;
    bool IsNeverShowPermission() const;
    void GrantPermission();
    void OnPermissionResultEvent(bool result, bool cancelled);
    void ShowFinalAlert();
    void OnFinalAlertDismissEvent();

    /// The asset that lists the languages, for the messages that come before the game data.
    std::string localizationDescription;
    /// The languages that have those messages. The first is the fall-back.
    std::vector<std::string> localizations;

    Path expPath;
    /// The player has answered the request for the permission once.
    bool hasPermissionResult = false;
};
