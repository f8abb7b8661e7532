/*
 * Reads the balance text on the calling thread, then parses it on a background thread in two
 * steps: the first line for the languages, then the whole text. If the first line cannot be read,
 * the stored data are deleted and the built-in text takes their place.
 */
#include "game/foundation/shell/BalanceDataParser.h"

#include "engine/base/Log.h"
#include "game/foundation/localisation/LocalizationDescription.h"
#include "game/gamedata/balance/DynamicDescriptionManager.h"
#include "game/gamedata/descriptions/DescriptionDatabase.h"

BalanceDataParser::BalanceDataParser(DynamicDescriptionManager& manager) {
    std::string xml;
    try {
        xml = manager.LoadXml();
    } catch (const DataError& problem) {
        error = problem.what();
        return;
    }
    balanceDataParsingThread.Start([this, owner = Ptr<DynamicDescriptionManager>(&manager), xml]() mutable {
        try {
            ParseBalanceData(*owner, std::move(xml));
        } catch (const std::exception& problem) {
            error = problem.what();
        }
    });
}

std::vector<LocalizationDescription*> BalanceDataParser::Languages() const {
    return {localizationDescriptions.begin(), localizationDescriptions.end()};
}

void BalanceDataParser::ParseBalanceData(DynamicDescriptionManager& manager, std::string balanceDataXml) {
    const auto readLanguages = [&] {
        // A text without a line break is taken whole, because find then gives npos.
        DynamicDescriptionManager::LoadDescriptions(balanceDataXml.substr(0, balanceDataXml.find('\n')));
        localizationDescriptions = DescriptionDatabase::FindDescriptions<LocalizationDescription>();
    };
    try {
        readLanguages();
    } catch (const std::exception& problem) {
        Log::Warning("Falling back to the built-in game data: {}", problem.what());
        manager.DeleteStorage();
        balanceDataXml = DynamicDescriptionManager::LoadBuiltInXml();
        readLanguages();
    }
    // Set only after the list is filled: the main thread polls this flag and then reads the list
    // without a lock.
    hasLanguages = true;
    manager.LoadBalanceData(balanceDataXml);
}
