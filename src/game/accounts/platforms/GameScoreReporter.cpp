#include "game/accounts/platforms/GameScoreReporter.h"

#include "game/accounts/platforms/GameUser.h"
#include "game/accounts/platforms/Leaderboards.h"
#include "game/accounts/platforms/SocialPlatformManager.h"
#include "sdk/gameservices/GameCenterSdk.h"
#include "sdk/gameservices/GameServicesSdk.h"

GameScoreReporter::GameScoreReporter(SocialPlatformManager* manager, float score, LeaderboardDescription* leaderboard)
    : socialPlatformManager(manager), score(score), leaderboard(leaderboard) {}

void GameScoreReporter::Report() {
    inTransit = true;
}

void GameScoreReporter::OnReportedScore(bool posted) {
    inTransit = false;
    if (!posted) {
        return;
    }
    // The user of now, who may have changed while the report was on its way.
    LocalGameUser& user = *socialPlatformManager->localGameUser;
    if (score > user.GetHighScore(leaderboard)) {
        user.SetHighScore(leaderboard, score);
    }
    socialPlatformManager->OnGameScoreReporterSuccess(this);
}

// A report that is overtaken by a higher score still hears its answer, so the callbacks keep the reporter alive.

void NullGameScoreReporter::Report() {
    GameScoreReporter::Report();
    OnReportedScore(true);
}

void GooglePlayGameServicesGameScoreReporter::Report() {
    inTransit = true;
    GameServicesSdk::Current().ReportScore(
        leaderboard->ConvertToReportableScore(score), leaderboard->googlePlayGameServicesId.value_or(""),
        [self = Ptr<GameScoreReporter>(this)](bool posted) { self->OnReportedScore(posted); });
}

void GameCenterGameScoreReporter::Report() {
    GameScoreReporter::Report();
    GameCenterSdk::Current().ReportScore(
        leaderboard->ConvertToReportableScore(score), leaderboard->platformId.value_or(""),
        [self = Ptr<GameScoreReporter>(this)](bool posted) { self->OnReportedScore(posted); });
}
