/*
 * Loads the balance data into the description database and replaces them with the server's version
 * on request. LoadFullBalanceData picks a text, LoadBalanceData adds the fall-back to the built-in
 * file, and ReadBalanceFile does the reading. UpdateBalanceData starts a download that stores the
 * text, goes through the same loading path and finishes in EndUpdate, directly or after the error
 * dialog. SetDataStorage must come before any load through LoadFullBalanceData or
 * LoadBalanceData's fall-back, since both use the storage.
 */
#include "game/gamedata/balance/DynamicDescriptionManager.h"

#include <fmt/core.h>

#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/net/Http.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"
#include "game/foundation/localisation/LocalizationDescription.h"
#include "game/foundation/shell/GameConstants.h"
#include "game/foundation/shell/ZarvoConstants.h"
#include "game/gamedata/descriptions/Database.h"
#include "game/gamedata/descriptions/DescriptionDatabase.h"
#include "game/promotions/boosts/BoostDescription.h"
#include "game/server/GameVersion.h"
#include "game/server/ServerSettings.h"
#include "game/server/records/ResponseNodes.h"
#include "game/server/requests/ServerManager.h"
#include "game/server/saves/BinarySaveUtils.h"
#include "game/server/storage/DataStorage.h"

namespace {

constexpr DeploymentSetting kStaticContentUrl{"STATIC_CONTENT_URL"};
constexpr double kDownloadTimeoutSeconds = 180;

}  // namespace

void DynamicDescriptionManager::OnCreated() {
    // A later scene may bring a second copy of this component. It destroys itself and leaves the
    // registered one in charge.
    if (Instance()) {
        Destroy(Object());
        return;
    }
    Scenes::KeepAcrossScenes(Object());
    RegisterInstance();
}

void DynamicDescriptionManager::OnDestroyed() {
    // The surplus copy from OnCreated also ends up here, and must not unregister the real
    // instance.
    if (Instance() == this) {
        RemoveInstance();
    }
}

void DynamicDescriptionManager::SetDataStorage(DataStorage* storage) {
    dataStorage = storage;
}

void DynamicDescriptionManager::DeleteStorageOnNewVersion() {
    const std::string version = GameVersion::AppVersion();
    // With no version stored yet, the empty optional differs from every string, so the copy is
    // deleted as well.
    if (dataStorage->ReadAllBytes(VERSION_NAME) != version) {
        DeleteStorage();
        // Written after the deletion, so that a stop between the two steps only makes the deletion
        // happen again.
        dataStorage->WriteAllBytes(VERSION_NAME, version);
    }
}

void DynamicDescriptionManager::DeleteStorage() {
    dataStorage->Delete(STORAGE_NAME);
}

std::string DynamicDescriptionManager::LoadXml() const {
    std::optional<std::string> stored = dataStorage->ReadAllBytes(STORAGE_NAME);
    // An empty stored text still counts as stored; ReadBalanceFile refuses it, and LoadBalanceData
    // then falls back.
    return stored ? std::move(*stored) : LoadBuiltInXml();
}

std::string DynamicDescriptionManager::LoadBuiltInXml() {
    const Files::Path file =
        Files::PackedFolder() / GameConstants::RESOURCES_FOLDER / GameConstants::DESCRIPTIONS_FILENAME;
    std::optional<std::string> text = Files::Read(file);
    if (!text) {
        throw DataError(file.string() + ": The built-in game data are missing");
    }
    return std::move(*text);
}

void DynamicDescriptionManager::LoadFullBalanceData(std::optional<std::string> xml) {
    // Comes before LoadXml, which would otherwise pick up the copy of another application version.
    DeleteStorageOnNewVersion();
    LoadBalanceData(xml ? std::move(*xml) : LoadXml());
    balanceDataLoadedEvent.Fire();
}

void DynamicDescriptionManager::LoadBalanceData(std::string_view xml) {
    try {
        ReadBalanceFile(xml);
    } catch (const std::exception& error) {
        Log::Warning("Falling back to the built-in game data: {}", error.what());
        // The stored copy goes first, so that the next start does not fail on the same text again.
        DeleteStorage();
        ReadBalanceFile(LoadBuiltInXml());
    }
}

void DynamicDescriptionManager::ReadBalanceFile(std::string_view xml) {
    const std::size_t lineEnd = xml.find('\n');
    if (lineEnd == std::string_view::npos) {
        throw DataError("The balance file has no second line");
    }
    // The languages are loaded alone, and the handles in `languages` carry them over the second
    // LoadDescriptions, which empties the database. Without the registration at the end they would
    // be lost.
    LoadDescriptions(xml.substr(0, lineEnd));
    const auto languages = DescriptionDatabase::FindDescriptions<LocalizationDescription>();

    const std::string_view rest = xml.substr(lineEnd + 1);
    // Anything after a second line break is ignored. "A\nB" and "A\nB\n" both give "A" and "B",
    // since a failed find returns npos and substr then takes the whole rest.
    LoadDescriptions(rest.substr(0, rest.find('\n')));
    DescriptionDatabase::RegisterDescriptions(languages);

    // A file whose version cannot be read could never be replaced, so that has to fail now.
    DescriptionDatabase::FindDescription(ZarvoConstants::SERVER_SETTINGS_ID);
}

void DynamicDescriptionManager::LoadDescriptions(std::string_view xml) {
    // The old descriptions and the indexes built over them go together; an index left behind would
    // still describe the old data.
    DescriptionDatabase::RemoveInstance();
    ResetDatabases();
    DescriptionDatabase::LoadXml(xml);
}

void DynamicDescriptionManager::ResetDatabases() {
    Database::RemoveInstances();
    BoostDescription::ResetCache();
}

void DynamicDescriptionManager::SetServerBalanceVersion(const InventoryResultNode& node) {
    serverBalanceVersion = node.balanceVersion;
}

int DynamicDescriptionManager::ClientBalanceVersion() const {
    return ServerSettings().balanceVersion;
}

bool DynamicDescriptionManager::IsBalanceVersionCurrent() const {
    // 0 means that the server has named no version, which counts as current. With 7 from the
    // server, client version 7 is current and 6 is not.
    return serverBalanceVersion == 0 || serverBalanceVersion == ClientBalanceVersion();
}

void DynamicDescriptionManager::UpdateBalanceData() {
    // Set before the task starts, so the flag already holds when the task runs its first steps.
    isUpdatingBalanceData = true;
    StartTask(DownloadBalanceData());
}

void DynamicDescriptionManager::OnLoadRemoteDescriptionXmlFile(std::string xml) {
    // The text is loaded but not written to the storage, and its version is not compared with the
    // server's.
    LoadFullBalanceData(std::move(xml));
    EndUpdate();
}

Task DynamicDescriptionManager::DownloadBalanceData() {
    // For server version 12 the path ends in "_12.bytes", after the descriptions file name.
    HttpRequest request = HttpRequest::Get(fmt::format("{}/cms/{}_{}.bytes", kStaticContentUrl.Get(),
                                                       GameConstants::DESCRIPTIONS_FILENAME, serverBalanceVersion));
    request.timeoutSeconds = kDownloadTimeoutSeconds;
    const Ptr<HttpCall> download = Http::Send(std::move(request));
    // Fired before the wait, so that listeners have the call while it is still running.
    balanceDataUpdateStartedEvent.Fire(download);
    co_await Until([download] { return download->IsDone(); });

    // Were data of another version taken as a success, the caller would ask again at once, for ever.
    if (TryLoadDownload(*download) && IsBalanceVersionCurrent()) {
        EndUpdate();
    } else {
        DisplayDownloadError();
    }
}

bool DynamicDescriptionManager::TryLoadDownload(const HttpCall& download) {
    if (!download.Succeeded() || download.Body().empty()) {
        return false;
    }
    try {
        std::string xml = Utils::BinarySaveUtils::DecompressBytes(download.Body());
        if (xml.empty()) {
            return false;
        }
        // Stored before loading, because LoadBalanceData deletes the stored copy if the text turns
        // out to be unreadable.
        dataStorage->WriteAllBytes(STORAGE_NAME, xml);
        // An unreadable text need not throw here, as LoadBalanceData may load the built-in data
        // instead. If the server wants 12 and the built-in data are 10, this method still returns
        // true, and the version check in DownloadBalanceData turns that into an error.
        LoadFullBalanceData(std::move(xml));
        return true;
    } catch (const std::exception& error) {
        Log::Warning("The downloaded game data cannot be loaded: {}", error.what());
        return false;
    }
}

void DynamicDescriptionManager::DisplayDownloadError() {
    if (ServerManager* server = ServerManager::Instance()) {
        // The update stays open while the dialog is up: EndUpdate is handed over as its callback,
        // and until it runs IsUpdatingBalanceData() stays true.
        server->ShowDownloadErrorDialog(Bind(this, &DynamicDescriptionManager::EndUpdate));
    } else {
        EndUpdate();
    }
}

void DynamicDescriptionManager::EndUpdate() {
    // Cleared before the event, so that a listener which starts another update does not have its
    // flag reset afterwards.
    isUpdatingBalanceData = false;
    balanceDataUpdateEvent.Fire();
}
