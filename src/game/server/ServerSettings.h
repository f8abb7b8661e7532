#pragma once

#include "game/gamedata/descriptions/Database.h"
#include "game/gamedata/descriptions/Description.h"

/// The tunables of the game's dealings with the server. Durations are in seconds.
class ServerSettingsDescription : public Description {
public:
    void DeclareFields(XmlFields& fields) override;

    /// Otherwise the player is locked out behind the maintenance dialog.
    bool isGameEnabled = false;
    bool isMarketEnabled = false;
    bool isGuildEnabled = false;
    bool isChatEnabled = false;
    /// Completing a task of the chef challenge sends the journal at once.
    bool forceSaveChefChallenge = false;
    /// A batch is sent at this size, at `batchDuration` when the queue is idle, and at `maxBatchDuration` in any case.
    int maxBatchSize = 20;
    int batchDuration = 10;
    int maxBatchDuration = 30;
    int requestTimeoutDuration = 15;
    int getOrCreateItemsTimeoutDuration = 30;
    int pollFriendsInfoDuration = 60;
    int pollPlayersInfoDuration = 300;
    int gameLockoutDuration = 60;
    int autoRetryDuration = 5;
    int pollCommunityEventScoresDuration = 300;
    /// The most products in one food building, whether queued, cooking or done.
    int stoveProductLimit = 10;
    int pollGuildGroupDuration = 300;
    int pollChefChallengeGroupDuration = 300;
    int pollGuildEventTopGuildsDuration = 300;
    int pollFirstBingoEventGroupDuration = 60;
    int pollBingoEventGroupDuration = 300;
    /// The version of the game data that these settings came with.
    int balanceVersion = 0;
    int friendCodeLength = 8;
    int maxDisplayFriends = 20;
    int minutesPausedBeforeGameReload = 30;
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
