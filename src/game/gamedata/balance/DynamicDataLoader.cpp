/*
 * Downloads the news document, turns its children into descriptions and puts them into the shared
 * description database. ForceReload clears the old records and starts the Download task, which
 * waits for the HTTP call, hands the body to LoadDataDescriptions and then fires DataLoadedEvent.
 * The records are also kept in descriptionsLoaded, because a reload of the balance data drops the
 * whole database; the manager's update event then leads to RestoreDescriptions.
 */
#include "game/gamedata/balance/DynamicDataLoader.h"

#include <fmt/core.h>

#include <optional>

#include "engine/base/Log.h"
#include "engine/net/Http.h"
#include "engine/scene/Shield.h"
#include "game/foundation/shell/GameConstants.h"
#include "game/gamedata/balance/DynamicDescriptionManager.h"
#include "game/gamedata/descriptions/DescriptionDatabase.h"
#include "game/gamedata/descriptions/DescriptionGroup.h"

namespace {

constexpr DeploymentSetting kNewsUrl{"NEWS_URL"};
constexpr double kDownloadTimeoutSeconds = 60;

}  // namespace

void DynamicDataLoader::OnCreated() {
    RegisterInstance();
    // The subscription is made only if the manager exists at this moment, so it has to be created
    // before this component.
    if (DynamicDescriptionManager* balance = DynamicDescriptionManager::Instance()) {
        balance->balanceDataUpdateEvent.Subscribe(this, &DynamicDataLoader::RestoreDescriptions);
    }
}

void DynamicDataLoader::OnDestroyed() {
    RemoveInstance();
    if (DynamicDescriptionManager* balance = DynamicDescriptionManager::Instance()) {
        balance->balanceDataUpdateEvent.Unsubscribe(this, &DynamicDataLoader::RestoreDescriptions);
    }
}

// A second download would add its records to the same list, so a call during a running one returns
// before anything is cleared.
void DynamicDataLoader::ForceReload() {
    if (isDownloading) {
        return;
    }
    dataLoaded = false;
    descriptionsLoaded.clear();
    ClearDataFromDescriptionDatabase();
    StartTask(Download());
}

void DynamicDataLoader::RestoreDescriptions() {
    for (Description* description : descriptionsLoaded) {
        // The update event also follows a failed download, when the database may never have been
        // emptied. The id check then skips the records that are still there.
        if (!DescriptionDatabase::Contains(description->id)) {
            DescriptionDatabase::RegisterDescription(description);
        }
    }
}

void DynamicDataLoader::ClearDataFromDescriptionDatabase() {
    for (const std::type_info* type : DynamicDataXmlToTypeMappings::GetMappingTypes()) {
        // The exact class is compared, so an object of a derived class stays unless that class is
        // mapped too. Descriptions of a mapped class go whatever document they came from.
        DescriptionDatabase::RemoveAllDescriptions(
            [type](const Description& description) { return typeid(description) == *type; });
    }
}

Task DynamicDataLoader::Download() {
    isDownloading = true;
    HttpRequest request = HttpRequest::Get(fmt::format("{}/news/{}.xml", kNewsUrl.Get(), GameConstants::NEWS_FILENAME));
    request.timeoutSeconds = kDownloadTimeoutSeconds;
    const Ptr<HttpCall> download = Http::Send(std::move(request));
    // The lambda holds its own handle to the call while the task is suspended.
    co_await Until([download] { return download->IsDone(); });

    if (download->Succeeded() && !download->Body().empty()) {
        LoadDataDescriptions(download->Body());
    }
    // Set after a failure too, and before the event, so that a handler already sees IsDataLoaded()
    // as true.
    dataLoaded = true;
    Shielded("announcing the news", Object(), [this] { DataLoadedEvent.Fire(); });
    // Cleared after the event, so a ForceReload called from inside a handler is still ignored.
    isDownloading = false;
}

/// A record that cannot be read is left out, and the others are kept.
void DynamicDataLoader::LoadDataDescriptions(std::string_view xml) {
    std::optional<XmlElement> root;
    try {
        root = XmlElement::Parse(xml, "news");
    } catch (const std::exception& error) {
        Log::Warning("The news cannot be read: {}", error.what());
        return;
    }
    if (root->Name() != DescriptionGroup::kElementName) {
        return;
    }
    for (const XmlElement& child : root->Children()) {
        try {
            if (const Ptr<Description> description = DynamicDataXmlToTypeMappings::ParseXmlElement(child)) {
                // Registered before it is listed: if registration throws, the record is not kept
                // for a later restore.
                DescriptionDatabase::RegisterDescription(description);
                descriptionsLoaded.push_back(description);
            }
        } catch (const std::exception& error) {
            Log::Warning("A record of the news is left out: {}", error.what());
        }
    }
}
