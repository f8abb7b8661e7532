/*
 * Looks the setting up by name on each call; a list value "a, b" becomes "a" and "b".
 */
#include "game/foundation/shell/GameConstants.h"

#include "engine/base/Settings.h"
#include "engine/base/Text.h"

std::string DeploymentSetting::Get() const {
    return Settings::Get(name);
}

std::vector<std::string> DeploymentSetting::GetList() const {
    std::vector<std::string> entries = SplitWords(Get(), ",");
    for (std::string& entry : entries) {
        entry = Trim(entry);
    }
    return entries;
}
