/*
 * Converts scores between the game's floats and the platforms' fixed-point numbers, and reports
 * the player's completed orders as they change. CreateScoreSubmitter attaches a submitter to a
 * scene object and gives it the board. The submitter listens to the local player, and each update
 * sends the current score to the default platform manager, or nowhere if there is none.
 */
#include "game/accounts/platforms/Leaderboards.h"

#include <cmath>

#include "engine/scene/SceneObject.h"
#include "game/accounts/platforms/SocialPlatformManager.h"
#include "game/foundation/shell/MainController.h"
#include "game/gamedata/descriptions/XmlFields.h"
#include "game/items/LocalPlayer.h"

void LeaderboardDescription::DeclareFields(XmlFields& fields) {
    Description::DeclareFields(fields);
    fields.Attribute("fixedPoints", fixedPoints, 0);
    fields.Attribute("platformId", platformId);
    fields.Attribute("googlePlayGameServicesId", googlePlayGameServicesId);
}

std::int64_t LeaderboardDescription::ConvertToReportableScore(float score) const {
    // In single precision, as the platforms' own plugins reckon it.
    const float scale = std::pow(10.0f, static_cast<float>(fixedPoints));
    // With fixedPoints at 2, a score of 1.239 becomes 123.9 and is reported as 123. The scaled
    // score has to fit in 32 bits, although the return type is wider.
    return static_cast<std::int32_t>(std::floor(scale * score));
}

float LeaderboardDescription::ConvertFromReportedScore(double reported) const {
    return static_cast<float>(reported / std::pow(10.0, fixedPoints));
}

LeaderboardScoreSubmitter* OrdersCompleteLeaderboardDescription::CreateScoreSubmitter(SceneObject& parent) {
    auto* submitter = parent.Add<OrdersCompleteLeaderboardScoreSubmitter>();
    submitter->leaderboardDescription = this;
    return submitter;
}

void LeaderboardScoreSubmitter::SubmitScore() {
    if (SocialPlatformManager* manager = SocialPlatformManager::Default()) {
        manager->ReportScore(GetCurrentScore(), leaderboardDescription);
    }
}

float OrdersCompleteLeaderboardScoreSubmitter::GetCurrentScore() const {
    LocalPlayer* player = MainController::GetLocalPlayer();
    return player ? static_cast<float>(player->OrdersComplete()) : 0.0f;
}

void OrdersCompleteLeaderboardScoreSubmitter::OnCreated() {
    // Remembered so that OnDestroyed unsubscribes from this same player, even if the main
    // controller holds another by then.
    listenedPlayer = MainController::GetLocalPlayer();
    if (listenedPlayer) {
        listenedPlayer->ordersCompleteUpdatedEvent.Subscribe(this, &LeaderboardScoreSubmitter::SubmitScore);
    }
}

void OrdersCompleteLeaderboardScoreSubmitter::OnDestroyed() {
    if (listenedPlayer) {
        listenedPlayer->ordersCompleteUpdatedEvent.UnsubscribeAll(this);
    }
}
