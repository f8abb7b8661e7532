#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/base/Event.h"
#include "game/foundation/utils/SingletonBehaviour.h"

class DataStorage;
class HttpCall;
class InventoryResultNode;

/// Owns the balance data: reads the stored copy, or else the built-in one, and downloads a newer one when the server
/// asks. A balance file is two game-data documents, a line each: the languages, then everything else.
///
/// LoadDescriptions and LoadBalanceData may run on the parse thread. Neither starts the description thread.
class DynamicDescriptionManager : public Utils::SingletonBehaviour<DynamicDescriptionManager> {
public:
    static constexpr const char* STORAGE_NAME = "Balance";
    static constexpr const char* VERSION_NAME = "DynamicDescriptionManager.Version";

    void OnCreated() override;
    void OnDestroyed() override;

    void SetDataStorage(DataStorage* storage);
    /// Drops a stored copy that an earlier version of the application left.
    void DeleteStorageOnNewVersion();
    void DeleteStorage();

    /// The stored text, or else the built-in one.
    std::string LoadXml() const;
    /// Throws a DataError when the application has none.
    static std::string LoadBuiltInXml();

    /// Reads `xml`, or else what LoadXml gives, and raises balanceDataLoadedEvent.
    void LoadFullBalanceData(std::optional<std::string> xml = std::nullopt);
    /// When the text cannot be read, deletes the stored copy and reads the built-in one, which may throw.
    void LoadBalanceData(std::string_view xml);
    /// Reads a balance file with no fall-back. Throws a DataError.
    static void ReadBalanceFile(std::string_view xml);
    /// Replaces all game data by one document. Throws a DataError.
    static void LoadDescriptions(std::string_view xml);
    /// Drops every cache that was built over the descriptions.
    static void ResetDatabases();

    void SetServerBalanceVersion(const InventoryResultNode& node);
    int ClientBalanceVersion() const;
    bool IsBalanceVersionCurrent() const;

    /// Downloads the server's version. It ends with balanceDataUpdateEvent, after an error dialog if it failed.
    void UpdateBalanceData();
    bool IsUpdatingBalanceData() const { return isUpdatingBalanceData; }
    /// Ends an update with a text that came from elsewhere.
    void OnLoadRemoteDescriptionXmlFile(std::string xml);

    Event<HttpCall*> balanceDataUpdateStartedEvent;
    /// A download has been loaded, or given up.
    Event<> balanceDataUpdateEvent;
    Event<> balanceDataLoadedEvent;

private:
    Task DownloadBalanceData();
    bool TryLoadDownload(const HttpCall& download);
    void DisplayDownloadError();
    void EndUpdate();

    Ptr<DataStorage> dataStorage;
    /// 0 for none.
    int serverBalanceVersion = 0;
    bool isUpdatingBalanceData = false;
};
