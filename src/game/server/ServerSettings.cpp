#include "game/server/ServerSettings.h"

#include "engine/base/PerRun.h"
#include "game/foundation/shell/ZarvoConstants.h"
#include "game/gamedata/descriptions/DescriptionDatabase.h"
#include "game/gamedata/descriptions/XmlFields.h"

namespace {

const ServerSettingsDescription& DefaultSettings() {
    return PerRun<ServerSettingsDescription>();
}

}  // namespace

void ServerSettingsDescription::DeclareFields(XmlFields& fields) {
    Description::DeclareFields(fields);
    const ServerSettingsDescription defaults;
    fields.Attribute("gameEnabled", isGameEnabled);
    fields.Attribute("marketEnabled", isMarketEnabled);
    fields.Attribute("guildEnabled", isGuildEnabled);
    fields.Attribute("chatEnabled", isChatEnabled);
    fields.Attribute("forceSaveChefChallenge", forceSaveChefChallenge);
    fields.Attribute("maxBatchSize", maxBatchSize, defaults.maxBatchSize);
    fields.Attribute("batchDuration", batchDuration, defaults.batchDuration);
    fields.Attribute("maxBatchDuration", maxBatchDuration, defaults.maxBatchDuration);
    fields.Attribute("requestTimeoutDuration", requestTimeoutDuration, defaults.requestTimeoutDuration);
    fields.Attribute("getOrCreateItemsTimeoutDuration", getOrCreateItemsTimeoutDuration,
                     defaults.getOrCreateItemsTimeoutDuration);
    fields.Attribute("pollFriendsInfoDuration", pollFriendsInfoDuration, defaults.pollFriendsInfoDuration);
    fields.Attribute("pollPlayersInfoDuration", pollPlayersInfoDuration, defaults.pollPlayersInfoDuration);
    fields.Attribute("gameLockoutDuration", gameLockoutDuration, defaults.gameLockoutDuration);
    fields.Attribute("autoRetryDuration", autoRetryDuration, defaults.autoRetryDuration);
    fields.Attribute("pollCommunityEventScoresDuration", pollCommunityEventScoresDuration,
                     defaults.pollCommunityEventScoresDuration);
    fields.Attribute("stoveProductLimit", stoveProductLimit, defaults.stoveProductLimit);
    fields.Attribute("pollGuildGroupDuration", pollGuildGroupDuration, defaults.pollGuildGroupDuration);
    fields.Attribute("pollChefChallengeGroupDuration", pollChefChallengeGroupDuration,
                     defaults.pollChefChallengeGroupDuration);
    fields.Attribute("pollGuildEventTopGuildsDuration", pollGuildEventTopGuildsDuration,
                     defaults.pollGuildEventTopGuildsDuration);
    fields.Attribute("pollFirstBingoEventGroupDuration", pollFirstBingoEventGroupDuration,
                     defaults.pollFirstBingoEventGroupDuration);
    fields.Attribute("pollBingoEventGroupDuration", pollBingoEventGroupDuration, defaults.pollBingoEventGroupDuration);
    fields.Attribute("balanceVersion", balanceVersion, defaults.balanceVersion);
    fields.Attribute("friendCodeLength", friendCodeLength, defaults.friendCodeLength);
    fields.Attribute("maxDisplayFriends", maxDisplayFriends, defaults.maxDisplayFriends);
    fields.Attribute("minutesPausedBeforeGameReload", minutesPausedBeforeGameReload,
                     defaults.minutesPausedBeforeGameReload);
}

ServerSettingsDatabase& ServerSettingsDatabase::Instance() {
    return GetInstance<ServerSettingsDatabase>();
}

ServerSettingsDescription* ServerSettingsDatabase::GetServerSettingsDescription() {
    if (!serverSettingsDescription) {
        serverSettingsDescription =
            DescriptionDatabase::FindDescription<ServerSettingsDescription>(ZarvoConstants::SERVER_SETTINGS_ID);
    }
    return serverSettingsDescription;
}

const ServerSettingsDescription& ServerSettings() {
    const ServerSettingsDescription* settings = ServerSettingsDatabase::Instance().GetServerSettingsDescription();
    return settings ? *settings : DefaultSettings();
}
