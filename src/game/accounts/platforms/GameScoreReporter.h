#pragma once

#include "engine/base/Handles.h"

class LeaderboardDescription;
class SocialPlatformManager;

/// One score waiting to reach a platform's leaderboard. It stays with its manager until a report succeeds.
class GameScoreReporter : public Managed {
public:
    GameScoreReporter(SocialPlatformManager* manager, float score, LeaderboardDescription* leaderboard);

    /// Sends the score; the base only marks it as on its way.
    virtual void Report();
    /// A failure leaves it waiting. A success records the player's high score and drops the reporter.
    void OnReportedScore(bool posted);

    /// The manager owns its reporters, so this is a pointer back.
    SocialPlatformManager* socialPlatformManager;
    float score;
    /// Null only while the reporter is being read from a save.
    LeaderboardDescription* leaderboard;
    bool inTransit = false;
};

/// For a platform that takes every score at once.
class NullGameScoreReporter : public GameScoreReporter {
public:
    using GameScoreReporter::GameScoreReporter;

    void Report() override;
};

/// To the game services of the phone platform, in the board's fixed-point form.
class GooglePlayGameServicesGameScoreReporter : public GameScoreReporter {
public:
    using GameScoreReporter::GameScoreReporter;

    void Report() override;
};

/// To Game Center, in the board's fixed-point form.
class GameCenterGameScoreReporter : public GameScoreReporter {
public:
    using GameScoreReporter::GameScoreReporter;

    void Report() override;
};
