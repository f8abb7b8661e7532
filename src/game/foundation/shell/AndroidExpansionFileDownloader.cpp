/*
 * Makes sure that Android's expansion file is present and readable before the next scene loads,
 * and elsewhere goes to that scene at once. The start task waits for the storage, then fetches a
 * missing file, goes on with a readable one, or asks for permission. The answers return as events,
 * whose handlers ask again, show the final alert or finish through LoadExpansionFile. All these
 * paths rely on expPath, which the start task sets first.
 */
#include "game/foundation/shell/AndroidExpansionFileDownloader.h"

#include <algorithm>

#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/base/PerRun.h"
#include "engine/base/Preferences.h"
#include "engine/templates/Fields.h"
#include "engine/text/TextTable.h"
#include "game/foundation/localisation/LocalizationDescription.h"
#include "game/foundation/localisation/LocalizationUtils.h"
#include "game/foundation/platform/BasePlatform.h"
#include "game/foundation/platform/PermissionGranterAndroid.h"
#include "game/foundation/shell/LoadingOptimizer.h"
#include "game/gamedata/descriptions/DescriptionDatabase.h"
#include "sdk/device/AndroidSystem.h"
#include "sdk/device/Device.h"

namespace {

using Downloader = AndroidExpansionFileDownloader;
using Plugin = PermissionGranterAndroidManager;

// The initialisers ask AndroidSystem, so the first use must happen on Android. The answers are
// then kept for the run.
struct PackageData {
    std::string obbPackage = AndroidSystem::Current().PackageName();
    int obbVersion = AndroidSystem::Current().VersionCode();
};

// For kind "main", version 12 and package "a.b" the name is main.12.a.b.obb. Since the version is
// part of it, a file left by another version is not found.
std::optional<Files::Path> FindExpansionFile(const Files::Path& folder, std::string_view kind) {
    const PackageData& package = PerRun<PackageData>();
    const Files::Path file = folder / fmt::format("{}.{}.{}.obb", kind, package.obbVersion, package.obbPackage);
    return Files::Exists(file) ? std::optional(file) : std::nullopt;
}

}  // namespace

bool AndroidExpansionFileDownloader::ShouldLoadExpansionFile() {
    return Device::IsAndroid();
}

std::optional<Files::Path> AndroidExpansionFileDownloader::GetMainOBBPath(const Path& expansionFilePath) {
    return FindExpansionFile(expansionFilePath, "main");
}

std::optional<Files::Path> AndroidExpansionFileDownloader::GetPatchOBBPath(const Path& expansionFilePath) {
    return FindExpansionFile(expansionFilePath, "patch");
}

// A check that throws counts as unreadable, which leads to the permission request instead of
// ending the load.
bool AndroidExpansionFileDownloader::IsFileReadable(const Path& filePath) {
    try {
        return AndroidSystem::Current().CanOpenForReading(filePath);
    } catch (const std::exception&) {
        return false;
    }
}

// None while the external storage is not mounted. The returned folder itself is not checked for
// existence.
std::optional<Files::Path> AndroidExpansionFileDownloader::GetExpansionFilePath() {
    AndroidSystem& system = AndroidSystem::Current();
    if (system.ExternalStorageState() != Environment_MEDIA_MOUNTED) {
        return std::nullopt;
    }
    return system.ExternalStorageDirectory() / OBB_PATH / PerRun<PackageData>().obbPackage;
}

void AndroidExpansionFileDownloader::DeclareFields(Fields& fields) {
    fields.Add("localizationDescription", localizationDescription);
    fields.Add("localizations", localizations);
}

// OnCreated acts only off Android and OnStarted only on it, so just one of them sets the loading
// going.
void AndroidExpansionFileDownloader::OnCreated() {
    if (!ShouldLoadExpansionFile()) {
        LoadNextScene();
    }
}

void AndroidExpansionFileDownloader::OnStarted() {
    if (ShouldLoadExpansionFile()) {
        StartTask(StartLoadExpansionFile());
    }
}

void AndroidExpansionFileDownloader::OnDestroyed() {
    if (ShouldLoadExpansionFile()) {
        // Either event may still be subscribed if the object goes while a dialog is open, and
        // neither may call it afterwards.
        Plugin::PermissionResultEvent().Unsubscribe(this, &Downloader::OnPermissionResultEvent);
        Plugin::FinalAlertDismissEvent().Unsubscribe(this, &Downloader::OnFinalAlertDismissEvent);
        // Gives up the texts that the start task borrowed for the dialogs.
        TextTable::Reset();
    }
}

void AndroidExpansionFileDownloader::LoadNextScene() {
    LoadingOptimizer::Instance()->StartPreloadingAndLoadLoadingScene();
}

Task AndroidExpansionFileDownloader::StartLoadExpansionFile() {
    // There is no time limit: the task checks until the storage is mounted.
    co_await Until([] { return GetExpansionFilePath().has_value(); });
    expPath = GetExpansionFilePath().value();

    const std::optional<Path> mainFile = GetMainOBBPath(expPath);
    if (!mainFile) {
        co_await FetchAndLoadExpansionFile();
    } else if (IsFileReadable(*mainFile)) {
        LoadNextScene();
    } else {
        // Here the file exists but cannot be read. The stored flag must be loaded before
        // IsNeverShowPermission uses it, and the language borrowed before either dialog asks for
        // its texts.
        hasPermissionResult = Preferences::GetInt(HAS_PERMISSION_RESULT_KEY) == 1;
        TextTable::Borrow(ChooseLanguage());
        if (IsNeverShowPermission()) {
            ShowFinalAlert();
        } else {
            GrantPermission();
        }
    }
}

Task AndroidExpansionFileDownloader::FetchAndLoadExpansionFile() {
    FetchOBB();
    // FetchOBB only starts the download, so the appearance of the main file is what ends the wait.
    co_await Until([this] { return GetMainOBBPath(expPath).has_value(); });
    co_await LoadExpansionFile();
}

void AndroidExpansionFileDownloader::FetchOBB() {
    try {
        AndroidSystem::Current().StartExpansionFileDownloader();
    } catch (const std::exception& error) {
        Log::Failure(
            "Exception occurred while attempting to start DownloaderActivity - is the AndroidManifest.xml incorrect? "
            "{}",
            error.what());
    }
}

Task AndroidExpansionFileDownloader::LoadExpansionFile() {
    // Reading it once makes its contents available.
    if (const std::optional<Path> mainFile = GetMainOBBPath(expPath)) {
        Files::Read(*mainFile);
    }
    co_await NextFrame();
    LoadNextScene();
}

// Picks the language for the permission dialogs, which appear before the next scene loads. The
// device's language is matched to a description, with the first description as the fallback. The
// result must also be among localizations, or the first of those is taken: with {"en", "de"} a
// device set to French gets "en". Both lists need at least one entry, since at(0) throws on an
// empty one.
std::string AndroidExpansionFileDownloader::ChooseLanguage() const {
    using namespace Utils::LocalizationUtils;
    // The descriptions must be loaded before LocalizationDescriptions can list them.
    DescriptionDatabase::LoadXml(Files::ReadAsset(localizationDescription).value());
    const std::vector<LocalizationDescription*> languages = LocalizationDescriptions();
    const std::optional<std::string> code = BasePlatform::GetPlatform()->GetCurrentLanguage();
    const auto* match = code ? FindMatchingLocalizationDescriptionFromLangCode(languages, *code) : nullptr;
    const std::string& langId = match && !match->langId.empty() ? match->langId : languages.at(0)->langId;
    return std::ranges::count(localizations, langId) > 0 ? langId : localizations.at(0);
}

// Android denies the need for a rationale both before the first request and after the player has
// refused for good. The remembered answer tells the two apart, so without it a first start would
// go straight to the final alert.
bool AndroidExpansionFileDownloader::IsNeverShowPermission() const {
    return hasPermissionResult && !PermissionGranterAndroid::ShouldShowRequestPermissionRationale(PERMISSION);
}

void AndroidExpansionFileDownloader::GrantPermission() {
    // Subscribing comes first, because asking for the event also makes the object that receives
    // the answer.
    Plugin::PermissionResultEvent().Subscribe(this, &Downloader::OnPermissionResultEvent);
    PermissionGranterAndroid::GrantPermission(PERMISSION, Utils::LocalizationUtils::Get("PermissionTitle"),
                                              Utils::LocalizationUtils::Get("PermissionMessage"));
}

void AndroidExpansionFileDownloader::OnPermissionResultEvent(bool result, bool cancelled) {
    // Each request subscribes anew, so without this a repeated request would leave the handler
    // subscribed twice.
    Plugin::PermissionResultEvent().Unsubscribe(this, &Downloader::OnPermissionResultEvent);
    // A cancelled request is no answer, so nothing is recorded and the request is made again.
    if (cancelled) {
        GrantPermission();
        return;
    }
    // Must be set before IsNeverShowPermission is asked below, which would otherwise always answer
    // false. The saved copy lets the next run go straight to the final alert if the refusal is
    // lasting.
    hasPermissionResult = true;
    Preferences::SetInt(HAS_PERMISSION_RESULT_KEY, 1);
    if (result) {
        StartTask(LoadExpansionFile());
    } else if (IsNeverShowPermission()) {
        ShowFinalAlert();
    } else {
        // A refusal that still allows a rationale leads to another request.
        GrantPermission();
    }
}

// Used once the system will no longer ask the player. Its dismissal carries no answer, so the
// handler has to look at the file itself.
void AndroidExpansionFileDownloader::ShowFinalAlert() {
    Plugin::FinalAlertDismissEvent().Subscribe(this, &Downloader::OnFinalAlertDismissEvent);
    PermissionGranterAndroid::ShowFinalAlert("", Utils::LocalizationUtils::Get("FinalPermissionMessage"));
}

void AndroidExpansionFileDownloader::OnFinalAlertDismissEvent() {
    Plugin::FinalAlertDismissEvent().Unsubscribe(this, &Downloader::OnFinalAlertDismissEvent);
    // The file is looked up anew, as things may have changed while the alert was open. It may be
    // gone and need fetching, or be readable now. If it is still unreadable the alert returns, so
    // the game does not go on without the file.
    const std::optional<Path> mainFile = GetMainOBBPath(expPath);
    if (!mainFile) {
        StartTask(FetchAndLoadExpansionFile());
    } else if (IsFileReadable(*mainFile)) {
        StartTask(LoadExpansionFile());
    } else {
        ShowFinalAlert();
    }
}
