#pragma once

#include <string_view>
#include <vector>

#include "engine/base/Event.h"
#include "game/foundation/utils/SingletonBehaviour.h"
#include "game/gamedata/descriptions/XmlToTypeMappings.h"

class DynamicDataLoader;

/// The records that the news document may hold.
using DynamicDataXmlToTypeMappings = DescriptionXmlToTypeMappings<Description, DynamicDataLoader>;

/// Downloads the news document at every load of the game, and keeps its records in the description database.
class DynamicDataLoader : public Utils::SingletonBehaviour<DynamicDataLoader> {
public:
    void OnCreated() override;
    void OnDestroyed() override;

    /// Removes every description of the news table's classes, and downloads them afresh. Ignored during a download.
    void ForceReload();
    /// The last download has ended, well or not.
    bool IsDataLoaded() const { return dataLoaded; }
    /// Puts the records back after the game data were reloaded, but for those whose id is now taken.
    void RestoreDescriptions();

    Event<> DataLoadedEvent;

private:
    static void ClearDataFromDescriptionDatabase();
    Task Download();
    void LoadDataDescriptions(std::string_view xml);

    std::vector<Ptr<Description>> descriptionsLoaded;
    bool dataLoaded = false;
    bool isDownloading = false;
};
