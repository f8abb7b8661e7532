#pragma once

#include "game/gamedata/descriptions/Database.h"
#include "game/gamedata/descriptions/Description.h"

/// The tunables of the game's dealings with the server. Durations are in seconds.
class ServerSettingsDescription : public Description {
public:
    /// What a setting is when the game data leave it out.
    static constexpr bool GAME_ENABLED_DEFAULT = false;
    static constexpr bool MARKET_ENABLED_DEFAULT = false;
    static constexpr bool GUILD_ENABLED_DEFAULT = false;
    static constexpr bool CHAT_ENABLED_DEFAULT = false;
    static constexpr bool FORCE_SAVE_CHEF_CHALLENGE_ENABLED_DEFAULT = false;
    static constexpr int MAX_BATCH_SIZE_DEFAULT = 20;
    static constexpr int BATCH_DURATION_DEFAULT = 10;
    static constexpr int MAX_BATCH_DURATION_DEFAULT = 30;
    static constexpr int REQUEST_TIMEOUT_DURATION_DEFAULT = 15;
    static constexpr int GET_OR_CREATE_ITEMS_TIMEOUT_DURATION_DEFAULT = 30;
    static constexpr int POLL_FRIENDS_INFO_DURATION_DEFAULT = 60;
    static constexpr int POLL_PLAYERS_INFO_DURATION_DEFAULT = 300;
    static constexpr int LOCKOUT_GAME_DURATION_DEFAULT = 60;
    static constexpr int AUTO_RETRY_DURATION_DEFAULT = 5;
    static constexpr int POLL_COMMUNITY_EVENT_SCORES_DURATION_DEFAULT = 300;
    static constexpr int STOVE_PRODUCT_LIMIT_DEFAULT = 10;
    static constexpr int POLL_GUILD_GROUP_DURATION_DEFAULT = 300;
    static constexpr int POLL_CHEF_CHALLENGE_GROUP_DURATION_DEFAULT = 300;
    static constexpr int POLL_GUILD_EVENT_TOP_GUILDS_DURATION_DEFAULT = 300;
    static constexpr int POLL_FIRST_BINGO_EVENT_GROUP_DURATION_DEFAULT = 60;
    static constexpr int POLL_BINGO_EVENT_GROUP_DURATION_DEFAULT = 300;
    static constexpr int BALANCE_VERSION_DEFAULT = 0;
    static constexpr int FRIEND_CODE_LENGTH_DEFAULT = 8;
    static constexpr int MAX_DISPLAY_FRIENDS_DEFAULT = 20;
    static constexpr int MINUTES_PAUSED_BEFORE_GAME_RELOAD_DEFAULT = 30;

    void DeclareFields(XmlFields& fields) override;

    /// Otherwise the player is locked out behind the maintenance dialog.
    bool isGameEnabled = GAME_ENABLED_DEFAULT;
    bool isMarketEnabled = MARKET_ENABLED_DEFAULT;
    bool isGuildEnabled = GUILD_ENABLED_DEFAULT;
    bool isChatEnabled = CHAT_ENABLED_DEFAULT;
    /// Completing a task of the chef challenge sends the journal at once.
    bool forceSaveChefChallenge = FORCE_SAVE_CHEF_CHALLENGE_ENABLED_DEFAULT;
    /// A batch is sent at this size, at `batchDuration` when the queue is idle, and at `maxBatchDuration` in any case.
    int maxBatchSize = MAX_BATCH_SIZE_DEFAULT;
    int batchDuration = BATCH_DURATION_DEFAULT;
    int maxBatchDuration = MAX_BATCH_DURATION_DEFAULT;
    int requestTimeoutDuration = REQUEST_TIMEOUT_DURATION_DEFAULT;
    int getOrCreateItemsTimeoutDuration = GET_OR_CREATE_ITEMS_TIMEOUT_DURATION_DEFAULT;
    int pollFriendsInfoDuration = POLL_FRIENDS_INFO_DURATION_DEFAULT;
    int pollPlayersInfoDuration = POLL_PLAYERS_INFO_DURATION_DEFAULT;
    int gameLockoutDuration = LOCKOUT_GAME_DURATION_DEFAULT;
    int autoRetryDuration = AUTO_RETRY_DURATION_DEFAULT;
    int pollCommunityEventScoresDuration = POLL_COMMUNITY_EVENT_SCORES_DURATION_DEFAULT;
    /// The most products in one food building, whether queued, cooking or done.
    int stoveProductLimit = STOVE_PRODUCT_LIMIT_DEFAULT;
    int pollGuildGroupDuration = POLL_GUILD_GROUP_DURATION_DEFAULT;
    int pollChefChallengeGroupDuration = POLL_CHEF_CHALLENGE_GROUP_DURATION_DEFAULT;
    int pollGuildEventTopGuildsDuration = POLL_GUILD_EVENT_TOP_GUILDS_DURATION_DEFAULT;
    int pollFirstBingoEventGroupDuration = POLL_FIRST_BINGO_EVENT_GROUP_DURATION_DEFAULT;
    int pollBingoEventGroupDuration = POLL_BINGO_EVENT_GROUP_DURATION_DEFAULT;
    /// The version of the game data that these settings came with.
    int balanceVersion = BALANCE_VERSION_DEFAULT;
    int friendCodeLength = FRIEND_CODE_LENGTH_DEFAULT;
    int maxDisplayFriends = MAX_DISPLAY_FRIENDS_DEFAULT;
    int minutesPausedBeforeGameReload = MINUTES_PAUSED_BEFORE_GAME_RELOAD_DEFAULT;
};

class ServerSettingsDatabase : public Database {
public:
    static ServerSettingsDatabase& Instance();

    /// Null while the game data have none.
    ServerSettingsDescription* GetServerSettingsDescription();

private:
    Ptr<ServerSettingsDescription> serverSettingsDescription;
};

/// The settings in force, or the defaults while no game data are loaded. Ask again each time: a reload replaces them.
const ServerSettingsDescription& ServerSettings();
